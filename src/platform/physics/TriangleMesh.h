#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace eng {

/// Triangles in an object's local space: the mesh colliders' geometry and the navigation bake's input.
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;  ///< three per triangle; both sides collide

    std::size_t triangleCount() const { return indices.size() / 3; }
    /// True when every index names a vertex and the count is a multiple of three.
    bool valid() const;
};

} // namespace eng
