/*
 * Bakes level triangles into a one-tile navigation mesh with Recast and hands the result to
 * NavMesh::fromData. The input is checked first; then the triangles become a height field, a
 * compact field, regions, contours, polygons and a detail mesh, each step working from the results
 * of earlier ones. The agent's size decides which floor survives: too steep, too low or too near
 * an edge or a cut-out box is dropped. Any failing step fills error and returns null, and the
 * smart pointers free whatever Recast has allocated by then.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <cmath>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/WorldBound.h"

namespace eng {

namespace {

constexpr unsigned short kWalkFlag = 1;  // as NavMesh's filter includes
// The height field holds a column for each cell: this many keeps it near a hundred megabytes.
constexpr long long kMaxCells = 1LL << 24;

// Recast's arithmetic on coordinates beyond the bound overflows its cell indices.
bool withinWorld(const NavGeometry& g) {
    // Checks the cut-out boxes as well as the triangles, since both are turned into cell indices.
    for (const glm::vec3& v : g.walkable.vertices)
        if (!WorldBound::contains(v)) return false;
    for (const NavGeometry::Box& box : g.cutOut)
        if (!WorldBound::contains(box.min) || !WorldBound::contains(box.max)) return false;
    return true;
}

/// Recast's messages go to the platform log; its progress notes are dropped.
class RecastLog : public rcContext {
public:
    // Logging is on, timing is off.
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS) return;
        // The length becomes an unsigned count, so a negative one is raised to 0 first.
        std::string line = "navmesh bake: " + std::string(msg, static_cast<std::size_t>(std::max(len, 0)));
        if (category == RC_LOG_ERROR)
            Log::error(line);
        else
            Log::warning(line);
    }
};

// Makes a unique_ptr deleter of a Recast free function, so that each early return in build
// releases its objects.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Either side may face up: a floor's winding depends on who made it.
void markWalkable(const TriangleMesh& m, float slopeDegrees, unsigned char* areas) {
    // A triangle's slope is the angle between its normal and straight up, so the limit becomes a
    // cosine: 45 degrees gives about 0.707, and a flat floor scores 1.
    float minY = std::cos(glm::radians(slopeDegrees));
    for (std::size_t t = 0; t < m.triangleCount(); ++t) {
        const glm::vec3& a = m.vertices[static_cast<std::size_t>(m.indices[t * 3])];
        const glm::vec3& b = m.vertices[static_cast<std::size_t>(m.indices[t * 3 + 1])];
        const glm::vec3& c = m.vertices[static_cast<std::size_t>(m.indices[t * 3 + 2])];
        glm::vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        // A triangle without area has no normal; testing its length first avoids a division by
        // zero and leaves it unwalkable. The absolute value accepts both windings, so undersides
        // count as walkable here too.
        areas[t] = len > 0.0f && std::fabs(n.y) / len >= minY ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }
}

} // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::build(const NavGeometry& g, const NavSettings& s, std::string& error) {
    // The checks go from cheap to thorough, and the code below relies on them: it takes the
    // address of vertex 0 and follows the indices without testing them.
    if (g.empty()) {
        error = "no walkable geometry";
        return nullptr;
    }
    if (!g.walkable.valid()) {
        error = "triangle indices out of range";
        return nullptr;
    }
    if (!withinWorld(g)) {
        error = "geometry ";
        error += WorldBound::refusal();
        return nullptr;
    }
    RecastLog ctx;
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.effectiveCellSize();
    cfg.ch = s.effectiveCellHeight();
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants whole cells, and the rounding favours caution: height and radius go up, climb
    // goes down. With cells of 0.25, a height of 1.8 becomes 8 cells, a climb of 0.4 becomes 1 and
    // a radius of 0.4 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Border edges longer than 12 world units are split; in cells of 0.25 that is 48.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas in cells: isolated regions under 64 cells are dropped, and those under 400 are merged
    // into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour's own limit of corners per polygon; it refuses to make a tile with more.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(&g.walkable.vertices[0].x, static_cast<int>(g.walkable.vertices.size()), cfg.bmin, cfg.bmax);
    // Headroom above the highest floor, so that an agent there still fits.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Multiplied as long long, since the product of two ints could overflow. A grid of 4096 x 4096
    // is exactly the limit and still passes. The check precedes the height field's allocation.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        error = "geometry spans " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                " cells, more than " + std::to_string(kMaxCells);
        return nullptr;
    }

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return nullptr;
    }
    std::vector<unsigned char> areas(g.walkable.triangleCount());
    markWalkable(g.walkable, cfg.walkableSlopeAngle, areas.data());
    if (!rcRasterizeTriangles(&ctx, &g.walkable.vertices[0].x, static_cast<int>(g.walkable.vertices.size()),
                              g.walkable.indices.data(), areas.data(), static_cast<int>(g.walkable.triangleCount()),
                              *solid, cfg.walkableClimb)) {
        error = "rasterizing failed";
        return nullptr;
    }
    // First lets agents step onto low obstacles, then removes ledges with too deep a drop and
    // floors with too little room above. All three work on the solid field, so they must run
    // before it is compacted.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "compacting the height field failed";
        return nullptr;
    }
    // Not needed any more; freeing it now lowers the peak memory of the remaining steps.
    solid.reset();
    // Cut before eroding, so that agents also keep their radius away from the cut-out boxes.
    for (const NavGeometry::Box& box : g.cutOut) {
        // The box reaches down by one climb height, so a floor slightly below its bottom is cut
        // too: a box from y = 0 with a climb of 0.4 also takes a floor at -0.1.
        float lo[3] = {box.min.x, box.min.y - s.agentClimb, box.min.z};
        rcMarkBoxArea(&ctx, lo, &box.max.x, RC_NULL_AREA, *chf);
    }
    // Monotone partitioning: a third faster than watershed, and its longer polygons do not
    // matter to a handful of agents.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
        !rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building regions failed";
        return nullptr;
    }
    Contours contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "tracing contours failed";
        return nullptr;
    }
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
        error = "building polygons failed";
        return nullptr;
    }
    Detail detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "building the detail mesh failed";
        return nullptr;
    }
    // Every step can succeed and still leave no polygon, for example when all floors are too
    // narrow for the radius.
    if (polys->npolys == 0) {
        error = "nothing is walkable for the agent";
        return nullptr;
    }
    // Recast leaves the flags to its caller. A polygon with flag 0 would be invisible to NavMesh's
    // filter.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree speeds up the search for polygons in a box, which the nearest-point queries use.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Detour numbers a tile's vertices with 16 bits, so a level with too many of them fails here.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the mesh is too large for one tile";
        return nullptr;
    }
    // Copied into a vector so that Detour's buffer can go back to Detour's allocator at once.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    // A fresh bake passes the same checks as stored bytes, so both ways of getting a mesh end in
    // the same setup.
    return NavMesh::fromData(std::move(tile), error);
}

} // namespace eng
