/*
 * Factories that start from the default description and set just the fields their type uses. The
 * rest keep their defaults, so descriptions made by one factory from equal arguments compare
 * equal.
 */
#include "platform/physics/ShapeDesc.h"

namespace eng {

ShapeDesc ShapeDesc::box(const glm::vec3& halfExtents) {
    ShapeDesc s;
    s.type = Type::Box;
    s.halfExtents = halfExtents;
    return s;
}

ShapeDesc ShapeDesc::sphere(float radius) {
    ShapeDesc s;
    s.type = Type::Sphere;
    s.radius = radius;
    return s;
}

ShapeDesc ShapeDesc::capsule(float radius, float height) {
    ShapeDesc s;
    s.type = Type::Capsule;
    s.radius = radius;
    s.height = height;
    return s;
}

ShapeDesc ShapeDesc::triangles(std::shared_ptr<const TriangleMesh> mesh, const glm::vec3& scale) {
    ShapeDesc s;
    s.type = Type::Mesh;
    s.mesh = std::move(mesh);
    s.meshScale = scale;
    return s;
}

} // namespace eng
