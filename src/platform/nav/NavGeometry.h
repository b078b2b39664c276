#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/TriangleMesh.h"

namespace eng {

/// What a navigation mesh is baked from, in world space: the solid triangles (walked on where
/// their slope allows, obstacles elsewhere) and boxes cut out of the walkable area (safe zones).
struct NavGeometry {
    struct Box {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    TriangleMesh walkable;
    std::vector<Box> cutOut;

    bool empty() const { return walkable.triangleCount() == 0; }
    /// Appends a mesh's triangles to another.
    static void append(TriangleMesh& into, const TriangleMesh& mesh);
};

} // namespace eng
