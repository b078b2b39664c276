#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/nav/NavGeometry.h"

namespace test {

/// The twelve triangles of an axis-aligned box, facing out.
inline eng::TriangleMesh boxMesh(const glm::vec3& center, const glm::vec3& half) {
    eng::TriangleMesh m;
    for (int i = 0; i < 8; ++i)
        m.vertices.push_back(center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z));
    m.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return m;
}

/// A 20 x 20 floor at height 0 with a wall across its middle (x from -7 to 10 at z 0), so
/// that the way from one half to the other goes round the wall's west end.
inline eng::NavGeometry floorWithWall() {
    eng::NavGeometry g;
    eng::NavGeometry::append(g.walkable, boxMesh({0, -0.5f, 0}, {10, 0.5f, 10}));
    eng::NavGeometry::append(g.walkable, boxMesh({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0.25f}));
    return g;
}

} // namespace test
