/*
 * Loads a navigation mesh from the bytes of one Detour tile and answers nearest-point and path
 * queries on it. fromData checks the bytes, gives Detour its own copy, sets up the query object
 * and filter, and keeps the original bytes for data(). The queries first snap their points to
 * polygons through Impl::nearest, where a reference of 0 means nothing was found. Every failure in
 * fromData returns null with a reason in error.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>

#include <DetourAlloc.h>
#include <DetourCommon.h>

#include "platform/nav/NavMeshNative.h"

namespace eng {

namespace {
// Sizes of the stack buffers in findPath: a route over more polygons is cut to a partial path, and
// corners beyond the limit are left out.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
// Has to equal the flag the builder puts on walkable polygons; otherwise the filter rejects the
// whole mesh.
constexpr unsigned short kWalkFlag = 1;

// Detour trusts the counts of a tile's header: check that they describe these bytes exactly,
// as its own tile layout lays them out, and that every polygon's corners exist.
bool wholeTile(const std::vector<unsigned char>& data, std::string& error) {
    // Comes first, as the header fields may be read only once the bytes are known to hold a
    // header.
    if (data.size() < sizeof(dtMeshHeader)) {
        error = "shorter than a tile header";
        return false;
    }
    const auto* h = reinterpret_cast<const dtMeshHeader*>(data.data());
    if (h->magic != DT_NAVMESH_MAGIC || h->version != DT_NAVMESH_VERSION) {
        error = "not a Detour tile of this version";
        return false;
    }
    const int counts[] = {h->vertCount, h->polyCount, h->maxLinkCount, h->detailMeshCount, h->detailVertCount,
                          h->detailTriCount, h->bvNodeCount, h->offMeshConCount};
    // The cap also keeps the size sums below within the int that dtAlign4 takes: 2^24 polygons of
    // 32 bytes are 2^29 bytes.
    for (int n : counts)
        if (n < 0 || n > (1 << 24)) {
            error = "a count of its header is out of range";
            return false;
        }
    // Each section is padded to a multiple of 4 bytes, so 5 bytes would take 8.
    auto size = [](std::size_t each, int n) { return static_cast<std::size_t>(dtAlign4(static_cast<int>(each * n))); };
    std::size_t expected = size(sizeof(dtMeshHeader), 1) + size(sizeof(float) * 3, h->vertCount) +
                           size(sizeof(dtPoly), h->polyCount) + size(sizeof(dtLink), h->maxLinkCount) +
                           size(sizeof(dtPolyDetail), h->detailMeshCount) +
                           size(sizeof(float) * 3, h->detailVertCount) + size(4, h->detailTriCount) +
                           size(sizeof(dtBVNode), h->bvNodeCount) +
                           size(sizeof(dtOffMeshConnection), h->offMeshConCount);
    if (expected != data.size()) {
        error = "its header describes " + std::to_string(expected) + " bytes, not " + std::to_string(data.size());
        return false;
    }
    // The polygons follow the header and the vertices, each with its padding. The size check above
    // has already shown that this range lies within the data.
    const auto* polys = reinterpret_cast<const dtPoly*>(data.data() + size(sizeof(dtMeshHeader), 1) +
                                                        size(sizeof(float) * 3, h->vertCount));
    for (int p = 0; p < h->polyCount; ++p) {
        if (polys[p].vertCount > DT_VERTS_PER_POLYGON) {
            error = "a polygon has too many corners";
            return false;
        }
        // Corners index the vertex array, so one equal to vertCount is already past its end.
        for (int v = 0; v < polys[p].vertCount; ++v)
            if (polys[p].verts[v] >= h->vertCount) {
                error = "a polygon's corner is out of range";
                return false;
            }
    }
    return true;
}
} // namespace

std::unique_ptr<NavMesh> NavMesh::fromData(std::vector<unsigned char> data, std::string& error) {
    if (!wholeTile(data, error)) return nullptr;
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    Impl& impl = *mesh->impl_;
    // Detour links the tile in place: it gets a copy of its own, which it frees.
    auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    impl.mesh = dtAllocNavMesh();
    if (!tile || !impl.mesh) {
        dtFree(tile);
        error = "out of memory for the mesh";
        return nullptr;
    }
    std::copy(data.begin(), data.end(), tile);
    // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds. After a failure it does
    // not, so the tile is freed here; on the later error returns it must not be.
    if (dtStatusFailed(impl.mesh->init(tile, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        dtFree(tile);
        error = "the mesh could not be set up";
        return nullptr;
    }
    impl.query = dtAllocNavMeshQuery();
    // 2048 is the number of search nodes: a path search that runs out of them ends with a partial
    // path.
    if (!impl.query || dtStatusFailed(impl.query->init(impl.mesh, 2048))) {
        error = "the mesh's queries could not be set up";
        return nullptr;
    }
    // Queries see just the polygons that carry the walk flag.
    impl.filter.setIncludeFlags(kWalkFlag);
    impl.filter.setExcludeFlags(0);
    const auto* h = reinterpret_cast<const dtMeshHeader*>(data.data());
    impl.polygons = h->polyCount;
    // The grid's bounds hold headroom; report those of the polygons' corners.
    const auto* verts = reinterpret_cast<const float*>(data.data() + dtAlign4(sizeof(dtMeshHeader)));
    for (int i = 0; i < h->vertCount; ++i) {
        const float* p = &verts[i * 3];
        // The first corner starts both bounds, so the result does not depend on their initial
        // values.
        if (i == 0) {
            dtVcopy(impl.boundsMin, p);
            dtVcopy(impl.boundsMax, p);
        }
        dtVmin(impl.boundsMin, p);
        dtVmax(impl.boundsMax, p);
    }
    // Moved last, because h and verts point into these bytes.
    impl.data = std::move(data);
    return mesh;
}

const std::vector<unsigned char>& NavMesh::data() const { return impl_->data; }

// The search also succeeds when the box holds no polygon and then leaves ref at 0, so callers test
// the reference before they use onMesh.
dtPolyRef NavMesh::Impl::nearest(const float* point, const float* halfExtents, float* onMesh) const {
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(point, halfExtents, &filter, &ref, onMesh))) return 0;
    return ref;
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

int NavMesh::polygonCount() const { return impl_->polygons; }
glm::vec3 NavMesh::boundsMin() const { return {impl_->boundsMin[0], impl_->boundsMin[1], impl_->boundsMin[2]}; }
glm::vec3 NavMesh::boundsMax() const { return {impl_->boundsMax[0], impl_->boundsMax[1], impl_->boundsMax[2]}; }

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point, const glm::vec3& halfExtents) const {
    float on[3];
    if (!impl_->nearest(&point.x, &halfExtents.x, on)) return std::nullopt;
    return glm::vec3(on[0], on[1], on[2]);
}

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point, float maxDistance) const {
    // Small boxes first: the search cost grows with the polygons in the box.
    for (float reach = 1.0f;; reach *= 4.0f) {
        float r = std::min(reach, maxDistance);
        if (auto p = nearestPoint(point, glm::vec3(r, std::max(r, 2.0f), r))) return p;
        if (r >= maxDistance) return std::nullopt;
    }
}

std::vector<glm::vec3> NavMesh::findPath(const glm::vec3& from, const glm::vec3& to) const {
    std::vector<glm::vec3> corners;
    // Each end must have a polygon within 2 units sideways and 4 up or down; otherwise the path is
    // empty.
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    float start[3], end[3];
    dtPolyRef startRef = impl_->nearest(&from.x, extents, start);
    dtPolyRef endRef = impl_->nearest(&to.x, extents, end);
    if (!startRef || !endRef) return corners;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    // The status is not needed: an unusable search leaves count at 0, and a partial one shows by
    // its last polygon.
    impl_->query->findPath(startRef, endRef, start, end, &impl_->filter, polys, &count, kMaxPathPolys);
    if (count == 0) return corners;
    float target[3];
    dtVcopy(target, end);
    // A partial path ends on its last polygon: aim at the point of it closest to the target.
    if (polys[count - 1] != endRef) impl_->query->closestPointOnPoly(polys[count - 1], end, target, nullptr);
    float points[kMaxCorners * 3];
    int n = 0;
    // Pulls the polygon chain into a line that bends just where it must, with both end points
    // included.
    impl_->query->findStraightPath(start, target, polys, count, points, nullptr, nullptr, &n, kMaxCorners);
    for (int i = 0; i < n; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    return corners;
}

void NavMesh::debugLines(std::vector<DebugLine>& out) const {
    const dtNavMesh& mesh = *impl_->mesh;
    const glm::vec3 color(0.2f, 0.8f, 1.0f);
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // getMaxTiles counts slots, and an unused slot has no header.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                // The remainder joins the last corner back to the first. An edge shared by two
                // polygons is drawn twice.
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                out.push_back({{a[0], a[1], a[2]}, {b[0], b[1], b[2]}, color});
            }
        }
    }
}

} // namespace eng
