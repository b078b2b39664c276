/*
 * Describes a box collider by half extents, scaled for the physics shape and unscaled for its
 * local bounds, and registers its scene fields.
 */
#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "platform/core/ComponentRegistry.h"

namespace eng {

// A mirroring (negative) scale still gives positive extents.
ShapeDesc BoxCollider::worldShape(const glm::vec3& scale) const {
    return ShapeDesc::box(glm::abs(size * scale) * 0.5f);
}

LocalBox BoxCollider::localBounds() const { return {center, glm::abs(size) * 0.5f}; }

ENG_REGISTER_COMPONENT(BoxCollider, field("size", &BoxCollider::size), field("center", &Collider::center),
                       field("isTrigger", &Collider::isTrigger))

} // namespace eng
