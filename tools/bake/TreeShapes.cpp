#include "bake/TreeShapes.h"

#include <array>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/Primitives.h"

namespace bake {

std::optional<eng::MeshData> TreeShapes::replacement(std::string_view objectName, std::string_view mesh) {
    if (objectName == "crown" && mesh == "sphere") return crown();
    if (objectName == "trunk" && mesh == "cylinder") return trunk();
    return std::nullopt;
}

eng::MeshData TreeShapes::trunk() {
    constexpr int sides = 8;
    eng::MeshData mesh;
    // Runs to s == sides on purpose: the last pair of points repeats the first position with u = 1
    // instead of 0, so the texture closes without running backwards over the last side. That makes
    // 18 vertices for 8 sides.
    for (int s = 0; s <= sides; ++s) {
        float u = static_cast<float>(s) / sides;
        float angle = u * glm::two_pi<float>();
        glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
        mesh.vertices.push_back({around * 0.5f + glm::vec3(0.0f, -1.0f, 0.0f), around, {u, 1.0f}});
        mesh.vertices.push_back({around * 0.5f + glm::vec3(0.0f, 1.0f, 0.0f), around, {u, 0.0f}});
    }
    for (std::uint32_t s = 0; s < sides; ++s) {
        // Vertices come in pairs, bottom then top, so side s starts at 2 * s. Side 7 uses 14 to
        // 17, the last ones there are.
        std::uint32_t a = 2 * s;
        mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    eng::Primitives::orientTriangles(mesh);
    return mesh;
}

eng::MeshData TreeShapes::crown() {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                     {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const std::array<std::array<std::uint32_t, 3>, 20> faces = {{{0, 11, 5}, {0, 5, 1},   {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                                 {1, 5, 9},  {5, 11, 4},  {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                                 {3, 9, 4},  {3, 4, 2},   {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                                 {4, 9, 5},  {2, 4, 11},  {6, 2, 10},  {8, 6, 7},  {9, 8, 1}}};
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    auto middle = [&](std::uint32_t a, std::uint32_t b) {
        // The smaller index goes first in the key, so two faces sharing an edge get the same
        // middle: 30 edges add 30 points to the 12 corners.
        auto [it, added] = middles.try_emplace({std::min(a, b), std::max(a, b)}, static_cast<std::uint32_t>(points.size()));
        if (added) points.push_back((points[a] + points[b]) * 0.5f);
        return it->second;
    };
    eng::MeshData mesh;
    for (const auto& f : faces) {
        std::uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
        mesh.indices.insert(mesh.indices.end(), {f[0], ab, ca, f[1], bc, ab, f[2], ca, bc, ab, bc, ca});
    }
    for (const glm::vec3& p : points) {
        // Edge middles lie inside the sphere until this pushes them out to the radius of the
        // corners.
        glm::vec3 n = glm::normalize(p);
        glm::vec2 uv(0.5f + std::atan2(n.z, n.x) / glm::two_pi<float>(), 0.5f + std::asin(n.y) / glm::pi<float>());
        mesh.vertices.push_back({n * 0.5f, n, uv});
    }
    eng::Primitives::orientTriangles(mesh);
    return mesh;
}

} // namespace bake
