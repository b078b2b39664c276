#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace bake {

/// Where a ray met the scene.
struct RayHit {
    float distance = 0.0f;
    int triangle = -1;
    float u = 0.0f, v = 0.0f;  ///< barycentric weights of the triangle's second and third corner
    bool backFace = false;     ///< met from behind (the ray started inside solid geometry)
};

/// Triangles in world space with a bounding volume hierarchy, for the bake's rays: shadow rays
/// (does anything lie between) and gathering rays (what is met first). Triangles block from
/// both sides; their corners wind so that cross(b - a, c - a) points out.
class RayScene {
public:
    /// Adds a triangle; returns its index.
    int add(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    /// Builds the hierarchy; call once after the last `add`.
    void build();

    /// Whether anything lies on the ray within `maxDistance`; `direction` of length 1.
    bool occluded(const glm::vec3& from, const glm::vec3& direction, float maxDistance) const;
    /// The first triangle on the ray within `maxDistance`; false when none.
    bool closest(const glm::vec3& from, const glm::vec3& direction, float maxDistance, RayHit& hit) const;

    std::size_t triangleCount() const { return triangles_.size(); }
    glm::vec3 boundsMin() const { return sceneMin_; }
    glm::vec3 boundsMax() const { return sceneMax_; }

private:
    struct Triangle {
        glm::vec3 a, ab, ac;  // a corner and the edges to the other two
    };
    struct Node {
        glm::vec3 min, max;
        std::uint32_t first;  // leaf: first triangle in order_; inner: the second child
        std::uint32_t count;  // leaf: triangles; inner: 0 (the first child follows the node)
    };
    std::vector<Triangle> triangles_;
    std::vector<Triangle> ordered_;     // triangles_ in leaf order
    std::vector<std::uint32_t> order_;  // original index of each ordered triangle
    std::vector<Node> nodes_;
    glm::vec3 sceneMin_{0.0f}, sceneMax_{0.0f};

    std::uint32_t buildNode(std::vector<std::uint32_t>& items, std::size_t begin, std::size_t end,
                            const std::vector<glm::vec3>& centres);
    template <bool anyHit>
    bool trace(const glm::vec3& from, const glm::vec3& direction, float maxDistance, RayHit* hit) const;
};

} // namespace bake
