#pragma once

#include "platform/physics/Collider.h"

namespace eng {

/// A box collider. Scene fields: "size" (side lengths, [1,1,1] by default) and those of every collider.
class BoxCollider : public Collider {
public:
    bool isStaticGeometry() const override { return !isTrigger; }
    glm::vec3 size{1.0f};

    ShapeDesc worldShape(const glm::vec3& scale) const override;
    LocalBox localBounds() const override;
};

} // namespace eng
