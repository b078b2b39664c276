/*
 * Sizes the sphere from absolute values, so a mirrored object keeps a positive radius: 0.5 under
 * the scale (1, -3, 2) gives 0.5 * 3 = 1.5. The local bounds leave the scale out.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"

namespace eng {

ShapeDesc SphereCollider::worldShape(const glm::vec3& scale) const {
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return ShapeDesc::sphere(std::fabs(radius) * s);
}

LocalBox SphereCollider::localBounds() const { return {center, glm::vec3(std::fabs(radius))}; }

ENG_REGISTER_COMPONENT(SphereCollider, field("radius", &SphereCollider::radius), field("center", &Collider::center),
                       field("isTrigger", &Collider::isTrigger))

} // namespace eng
