#pragma once

#include <memory>
#include <string>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavSettings.h"

namespace eng {

/// Bakes a navigation mesh (Recast) for an agent from world geometry: the walkable triangles
/// flat enough for the agent, kept the agent's radius away from walls and from the cut-out
/// boxes, under enough headroom, joined where the agent can climb.
class NavMeshBuilder {
public:
    /// The mesh, or null with the reason in `error` (no geometry, nothing walkable, a failed step).
    static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavSettings& settings, std::string& error);
};

} // namespace eng
