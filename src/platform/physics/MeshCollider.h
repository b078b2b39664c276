#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace eng {

/// A static collider made of triangles in the object's own units (floors, walls, terrain).
/// Scene fields: "vertices" (list of [x,y,z]), "triangles" (three vertex indices each) and those
/// of every collider. Without them it takes the mesh of the object's `MeshRenderer`.
/// The triangles are read once, when the collider is first switched on, and their tree is
/// built once; indices out of range or a mesh that cannot be had are logged, and the collider
/// then collides with nothing.
/// On an object with a `Rigidbody` it is not simulated: it follows the object like a kinematic body.
class MeshCollider : public Collider {
public:
    bool isStaticGeometry() const override { return !isTrigger; }
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;

    ShapeDesc worldShape(const glm::vec3& scale) const override;
    LocalBox localBounds() const override;
    TriangleMesh worldTriangles() const override;

    /// The triangles in use (empty when the lists are not valid).
    std::shared_ptr<const TriangleMesh> mesh() const;

private:
    mutable std::shared_ptr<const TriangleMesh> mesh_;
};

} // namespace eng
