#pragma once

#include "platform/physics/Collider.h"

namespace eng {

/// An upright capsule collider: "height" along y with the caps, "radius" across
/// (0.5 and 2 by default); the radius takes the larger of the x and z scales.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;

    ShapeDesc worldShape(const glm::vec3& scale) const override;
    LocalBox localBounds() const override;
};

} // namespace eng
