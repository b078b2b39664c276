/*
 * Finds the two corners of a mesh's bounding box from its vertex positions alone, so vertices that
 * no index uses count too.
 */
#include "platform/render/MeshData.h"

#include <glm/common.hpp>

namespace eng {

glm::vec3 MeshData::boundsMin() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    // Starting from a vertex rather than zero keeps the origin from stretching the box.
    glm::vec3 lo = vertices.front().position;
    for (const Vertex& v : vertices) lo = glm::min(lo, v.position);
    return lo;
}

glm::vec3 MeshData::boundsMax() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 hi = vertices.front().position;
    for (const Vertex& v : vertices) hi = glm::max(hi, v.position);
    return hi;
}

} // namespace eng
