#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/physics/TriangleMesh.h"

namespace eng {

/// The geometry of one collision object at world size. Capsules stand along y.
struct ShapeDesc {
    enum class Type { Box, Sphere, Capsule, Mesh };
    Type type = Type::Box;
    glm::vec3 halfExtents{0.5f};                ///< box
    float radius = 0.5f;                        ///< sphere and capsule
    float height = 2.0f;                        ///< capsule, caps included
    std::shared_ptr<const TriangleMesh> mesh;   ///< mesh, in local units
    glm::vec3 meshScale{1.0f};                  ///< mesh

    bool operator==(const ShapeDesc&) const = default;

    static ShapeDesc box(const glm::vec3& halfExtents);
    static ShapeDesc sphere(float radius);
    static ShapeDesc capsule(float radius, float height);
    static ShapeDesc triangles(std::shared_ptr<const TriangleMesh> mesh, const glm::vec3& scale = glm::vec3(1.0f));
};

} // namespace eng
