/*
 * Joins triangle meshes into one list of vertices and indices.
 */
#include "platform/nav/NavGeometry.h"

namespace eng {

void NavGeometry::append(TriangleMesh& into, const TriangleMesh& mesh) {
    // Taken before the insert: with 4 vertices already there, an added index 2 becomes 6.
    int base = static_cast<int>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (int i : mesh.indices) into.indices.push_back(base + i);
}

} // namespace eng
