/*
 * Describes an upright capsule, scaled for physics and unscaled for its local bounds, and
 * registers its scene fields.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"

namespace eng {

ShapeDesc CapsuleCollider::worldShape(const glm::vec3& scale) const {
    float r = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
    // The height never falls below the two caps: radius 0.5 and height 2 at scale (3, 1, 1) give
    // 1.5 and 3.
    return ShapeDesc::capsule(r, std::max(std::fabs(height * scale.y), 2.0f * r));
}

LocalBox CapsuleCollider::localBounds() const {
    float r = std::fabs(radius);
    return {center, glm::vec3(r, std::max(std::fabs(height) * 0.5f, r), r)};
}

ENG_REGISTER_COMPONENT(CapsuleCollider, field("radius", &CapsuleCollider::radius),
                       field("height", &CapsuleCollider::height), field("center", &Collider::center),
                       field("isTrigger", &Collider::isTrigger))

} // namespace eng
