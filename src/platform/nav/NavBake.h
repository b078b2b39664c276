#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavSettings.h"

namespace eng {

class NavMesh;

/// The navigation mesh as the bake tool stores it for a scene ("<scene>/navmesh.bin", a
/// `BakedFile` of kind "NAVM" holding Detour's tile), keyed by what it is baked from: the
/// scene's navigation geometry and settings. The game loads it when the key of the geometry it
/// has just built matches; so a scene, template or level source edited since the bake, or a
/// change of the code that builds geometry, makes it stale.
struct NavBake {
    static constexpr const char* kFile = "navmesh.bin";
    static constexpr const char* kKind = "NAVM";
    /// Raise it when the builder makes another mesh from the same geometry.
    static constexpr std::uint32_t kVersion = 1;

    static std::uint64_t key(const NavGeometry& geometry, const NavSettings& settings);
};

} // namespace eng
