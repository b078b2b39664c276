#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

/// One corner of a triangle: position, normal and texture coordinates.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

/// The colours of one vertex of merged geometry, linear.
struct VertexTint {
    glm::vec4 color{1.0f};
    glm::vec3 emissive{0.0f};
};

/// Triangles on the CPU, in the object's own space (left-handed, y up). Each triangle's corners
/// are ordered so that cross(b - a, c - a) points out of the surface.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Smallest box around the vertices (both zero when empty).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
};

} // namespace eng
