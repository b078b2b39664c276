/*
 * Makes a coarse sphere mesh in three passes: icosahedron faces are split at their edge midpoints,
 * the points are pushed onto a sphere of radius 0.5, and each triangle's winding is checked.
 */
#include "bake/CrownShape.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace bake {

bool CrownShape::replaces(std::string_view objectName, std::string_view mesh) {
    return objectName == "crown" && mesh == "sphere";
}

eng::MeshData CrownShape::build() {
    // The golden ratio, about 1.618, which makes the twelve points below the corners of a regular
    // icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                     {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const std::array<std::array<std::uint32_t, 3>, 20> faces = {{{0, 11, 5}, {0, 5, 1},   {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                                 {1, 5, 9},  {5, 11, 4},  {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                                 {3, 9, 4},  {3, 4, 2},   {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                                 {4, 9, 5},  {2, 4, 11},  {6, 2, 10},  {8, 6, 7},  {9, 8, 1}}};
    // Keyed with the smaller index first, so two faces sharing an edge share its midpoint: 30
    // edges bring the 12 points to 42.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    auto middle = [&](std::uint32_t a, std::uint32_t b) {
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
        // Midpoints lie inside the sphere until this step, which moves them out to it.
        glm::vec3 n = glm::normalize(p);
        glm::vec2 uv(0.5f + std::atan2(n.z, n.x) / glm::two_pi<float>(), 0.5f + std::asin(n.y) / glm::pi<float>());
        mesh.vertices.push_back({n * 0.5f, n, uv});
    }
    // Outward on screen whatever the order above: the same rule as the built-in shapes'.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
        // The sphere is centred on the origin, so a + b + c points outward; a negative product
        // means the triangle faces inward, and swapping two indices turns it round.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return mesh;
}

} // namespace bake
