/*
 * Builds the vertices and indices of simple shapes in code. The flat shapes lay out four corners a
 * face and join them with addQuad; the round ones describe a profile that lathe sweeps about the y
 * axis, and the cylinder closes its ends with disk. Both of these helpers append to the mesh and
 * offset their indices by the vertices already there, so they can be called in turn on one mesh.
 * The makers finish with orientTriangles, because the helpers leave the winding open.
 */
#include "platform/render/Primitives.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

// The corners must go round the outline in order, since the two triangles share the diagonal from
// a to c.
void addQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

/// One point of a profile turned about the y axis.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
};

/// Turns a profile, listed from bottom to top, about the y axis.
void lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, float vBottom, float vTop, int segments) {
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    float yLo = profile.front().y;
    float yHi = profile.back().y;
    for (const ProfilePoint& p : profile) {
        // Height as a fraction of the whole profile; the first and last points must differ in y,
        // or this divides by zero.
        float t = (p.y - yLo) / (yHi - yLo);
        // Runs up to and including segments: the last column lies on the first but has u = 1
        // instead of 0, so the texture is not squeezed backwards into the closing strip. 24
        // segments make 25 vertices a row.
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments;
            float angle = u * glm::two_pi<float>();
            glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
            Vertex v;
            v.position = around * p.radius + glm::vec3(0.0f, p.y, 0.0f);
            v.normal = glm::normalize(around * p.normal.x + glm::vec3(0.0f, p.normal.y, 0.0f));
            v.uv = {u, 1.0f - (vBottom + t * (vTop - vBottom))};
            mesh.vertices.push_back(v);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (std::uint32_t s = 0; s + 1 < row; ++s) {
            std::uint32_t a = first + r * row + s;
            addQuad(mesh, a, a + 1, a + row + 1, a + row);
        }
}

// A fan about a centre vertex. It makes its own rim instead of sharing a wall's, because its
// normals point along y and the edge would otherwise be shaded as if rounded.
void disk(MeshData& mesh, float y, float radius, float facing, int segments) {
    auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.0f, y, 0.0f}, {0.0f, facing, 0.0f}, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        float angle = static_cast<float>(s) / segments * glm::two_pi<float>();
        float c = std::cos(angle);
        float z = std::sin(angle);
        mesh.vertices.push_back({{c * radius, y, z * radius}, {0.0f, facing, 0.0f}, {0.5f + c * 0.5f, 0.5f - z * 0.5f}});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

/// A quarter circle of the given radius about height `centreY`, from the side (0) towards a
/// pole (1 up, -1 down).
std::vector<ProfilePoint> cap(float radius, float centreY, float pole, int segments) {
    std::vector<ProfilePoint> points;
    // 24 segments give 6 steps, so 7 points 15 degrees apart. Below 4 segments there would be no
    // step to divide by.
    const int steps = segments / 4;
    for (int i = 0; i <= steps; ++i) {
        float a = static_cast<float>(i) / steps * glm::half_pi<float>();
        float out = std::cos(a);
        float up = std::sin(a) * pole;
        points.push_back({radius * out, centreY + radius * up, {out, up}});
    }
    return points;
}

} // namespace

MeshData Primitives::box() {
    MeshData mesh;
    const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // The up vector must not be parallel to the normal, or the cross product below would
        // vanish; the top and bottom faces therefore use z.
        glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0.0f, 0.0f, n.y) : glm::vec3(0.0f, 1.0f, 0.0f);
        // Seen from outside in a left-handed frame, cross(normal, up) points to the viewer's right.
        glm::vec3 right = glm::cross(n, up);
        auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& c : corners) {
            Vertex v;
            v.position = 0.5f * (n + right * c.x + up * c.y);
            v.normal = n;
            v.uv = {0.5f + 0.5f * c.x, 0.5f - 0.5f * c.y};
            mesh.vertices.push_back(v);
        }
        addQuad(mesh, first, first + 1, first + 2, first + 3);
    }
    Primitives::orientTriangles(mesh);
    return mesh;
}

MeshData Primitives::plane() {
    MeshData mesh;
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners)
        mesh.vertices.push_back({{5.0f * c.x, 0.0f, 5.0f * c.y}, {0.0f, 1.0f, 0.0f}, {0.5f + 0.5f * c.x, 0.5f - 0.5f * c.y}});
    addQuad(mesh, 0, 1, 2, 3);
    Primitives::orientTriangles(mesh);
    return mesh;
}

MeshData Primitives::quad() {
    MeshData mesh;
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners)
        mesh.vertices.push_back({{0.5f * c.x, 0.5f * c.y, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.5f + 0.5f * c.x, 0.5f - 0.5f * c.y}});
    addQuad(mesh, 0, 1, 2, 3);
    Primitives::orientTriangles(mesh);
    return mesh;
}

MeshData Primitives::sphere(int segments) {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    // Half as many rings as sides keeps the angle between points equal both ways: 24 sides are 15
    // degrees each, and 12 rings over 180 degrees are too.
    const int rings = segments / 2;
    for (int i = 0; i <= rings; ++i) {
        float a = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / rings;
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    lathe(mesh, profile, 0.0f, 1.0f, segments);
    Primitives::orientTriangles(mesh);
    return mesh;
}

MeshData Primitives::cylinder(int segments) {
    MeshData mesh;
    lathe(mesh, {{0.5f, -1.0f, {1.0f, 0.0f}}, {0.5f, 1.0f, {1.0f, 0.0f}}}, 0.0f, 1.0f, segments);
    disk(mesh, 1.0f, 0.5f, 1.0f, segments);
    disk(mesh, -1.0f, 0.5f, -1.0f, segments);
    Primitives::orientTriangles(mesh);
    return mesh;
}

MeshData Primitives::capsule(int segments) {
    MeshData mesh;
    std::vector<ProfilePoint> bottom = cap(0.5f, -0.5f, -1.0f, segments);
    // The lower cap is made from side to pole, so it is reversed to run upwards. Its last point (y
    // = -0.5) and the upper cap's first (y = 0.5) have the same radius, and lathe joins them into
    // the straight wall.
    std::vector<ProfilePoint> profile(bottom.rbegin(), bottom.rend());
    std::vector<ProfilePoint> top = cap(0.5f, 0.5f, 1.0f, segments);
    profile.insert(profile.end(), top.begin(), top.end());
    lathe(mesh, profile, 0.0f, 1.0f, segments);
    Primitives::orientTriangles(mesh);
    return mesh;
}

std::optional<MeshData> Primitives::byName(std::string_view name, int segments) {
    if (name == "box") return box();
    if (name == "plane") return plane();
    if (name == "quad") return quad();
    if (name == "sphere") return sphere(segments);
    if (name == "cylinder") return cylinder(segments);
    if (name == "capsule") return capsule(segments);
    return std::nullopt;
}

bool Primitives::isRound(std::string_view name) {
    return name == "sphere" || name == "cylinder" || name == "capsule";
}

// Compares each face's cross product with the sum of its corner normals and swaps two corners
// where they disagree. For the first triangle of quad the cross product is (0, 0, 1) and the
// normals sum to (0, 0, -3), so the dot product is -3 and indices 0, 1, 2 become 0, 2, 1. A
// triangle without area gives 0 and stays as it is.
void Primitives::orientTriangles(MeshData& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

} // namespace eng
