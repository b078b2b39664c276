#include "platform/nav/NavBake.h"

#include "platform/core/BakeHash.h"

namespace eng {

std::uint64_t NavBake::key(const NavGeometry& g, const NavSettings& s) {
    BakeHash h;
    h.f32(s.agentRadius).f32(s.agentHeight).f32(s.agentClimb).f32(s.agentSlope);
    h.f32(s.effectiveCellSize()).f32(s.effectiveCellHeight());
    // The arrays by their bytes: a machine of the other byte order only finds its bake stale.
    h.u64(g.walkable.vertices.size()).bytes(g.walkable.vertices.data(), g.walkable.vertices.size() * sizeof(glm::vec3));
    h.u64(g.walkable.indices.size()).bytes(g.walkable.indices.data(), g.walkable.indices.size() * sizeof(int));
    h.u64(g.cutOut.size());
    for (const auto& b : g.cutOut) h.f32(b.min.x).f32(b.min.y).f32(b.min.z).f32(b.max.x).f32(b.max.y).f32(b.max.z);
    return h.value();
}

} // namespace eng
