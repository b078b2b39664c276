#include "platform/nav/NavMesh.h"

#include <algorithm>

#include <DetourCommon.h>

#include "platform/nav/NavMeshNative.h"

namespace eng {

namespace {
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
} // namespace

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
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    float start[3], end[3];
    dtPolyRef startRef = impl_->nearest(&from.x, extents, start);
    dtPolyRef endRef = impl_->nearest(&to.x, extents, end);
    if (!startRef || !endRef) return corners;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    impl_->query->findPath(startRef, endRef, start, end, &impl_->filter, polys, &count, kMaxPathPolys);
    if (count == 0) return corners;
    float target[3];
    dtVcopy(target, end);
    // A partial path ends on its last polygon: aim at the point of it closest to the target.
    if (polys[count - 1] != endRef) impl_->query->closestPointOnPoly(polys[count - 1], end, target, nullptr);
    float points[kMaxCorners * 3];
    int n = 0;
    impl_->query->findStraightPath(start, target, polys, count, points, nullptr, nullptr, &n, kMaxCorners);
    for (int i = 0; i < n; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    return corners;
}

void NavMesh::debugLines(std::vector<DebugLine>& out) const {
    const dtNavMesh& mesh = *impl_->mesh;
    const glm::vec3 color(0.2f, 0.8f, 1.0f);
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                out.push_back({{a[0], a[1], a[2]}, {b[0], b[1], b[2]}, color});
            }
        }
    }
}

} // namespace eng
