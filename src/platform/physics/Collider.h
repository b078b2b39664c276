#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/ShapeDesc.h"
#include "platform/physics/TriangleMesh.h"

namespace eng {

class Rigidbody;
struct ColliderRecord;
struct StaticBodyRecord;

/// Local bounds of a collider: a centre and half sizes in the object's own units.
struct LocalBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
};

/// A collision shape on an object: solid, or a trigger volume that reports what enters and
/// leaves it and never blocks anything or answers a ray. Switched off (or with its object
/// hidden) it is neither hit, touched nor tapped. Sizes scale with the object's world scale.
/// Without a `Rigidbody` on its object it is static: it follows its object when scripts move it,
/// unless it was merged into the static geometry at load (see `StaticPieces`).
/// Scene fields (every collider): "isTrigger", "center", "enabled".
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  ///< offset from the object's origin, in its own units

    /// The shape at world size for a world scale.
    virtual ShapeDesc worldShape(const glm::vec3& scale) const = 0;
    /// The shape's bounds in the object's own units.
    virtual LocalBox localBounds() const = 0;
    /// World-space triangles that stand for the shape in the navigation bake (for primitives:
    /// their bounding box without its downward face).
    virtual TriangleMesh worldTriangles() const;

    /// The body that moves this collider, or null for a static collider or a trigger.
    Rigidbody* attachedRigidbody() const;
    /// Part of the merged static geometry (see `StaticPieces`) rather than a collider of its own.
    bool merged() const { return staticBody_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    ColliderRecord* record_ = nullptr;
    StaticBodyRecord* staticBody_ = nullptr;
};

} // namespace eng
