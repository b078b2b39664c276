#pragma once

#include "platform/physics/Collider.h"

namespace eng {

/// A sphere collider; it takes the largest axis of the world scale.
/// Scene fields: "radius" (0.5 by default) and those of every collider.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ShapeDesc worldShape(const glm::vec3& scale) const override;
    LocalBox localBounds() const override;
};

} // namespace eng
