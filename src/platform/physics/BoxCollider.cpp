#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/StaticPieces.h"
#include "platform/physics/MeshCollider.h"

namespace eng {

ShapeDesc BoxCollider::worldShape(const glm::vec3& scale) const {
    return ShapeDesc::box(glm::abs(size * scale) * 0.5f);
}

LocalBox BoxCollider::localBounds() const { return {center, glm::abs(size) * 0.5f}; }

ENG_REGISTER_COMPONENT(BoxCollider, field("size", &BoxCollider::size), field("center", &Collider::center),
                       field("isTrigger", &Collider::isTrigger))

namespace {
// Solid boxes and meshes of static objects are merged into the scene's static colliders.
const bool mergedWhenStatic = [] {
    StaticPieces::addGeometry([](const Component& c) {
        auto* collider = dynamic_cast<const Collider*>(&c);
        return collider && !collider->isTrigger &&
               (dynamic_cast<const BoxCollider*>(&c) || dynamic_cast<const MeshCollider*>(&c));
    });
    return true;
}();
} // namespace

} // namespace eng
