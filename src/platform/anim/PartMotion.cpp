/*
 * Works out the placement of a figure's part from its rest placement, held values and a sine
 * swing, and blends two placements.
 */
#include "platform/anim/PartMotion.h"

#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "platform/core/Transform.h"

namespace eng {

Placement blendPlacements(const Placement& from, const Placement& to, float w) {
    return {glm::mix(from.position, to.position, w), glm::slerp(from.rotation, to.rotation, w),
            glm::mix(from.scale, to.scale, w)};
}

Placement PartMotion::at(const Placement& rest, float time, float period) const {
    float swing = 0.0f;
    // A period of zero or less gives no swing and avoids the division.
    if (period > 0.0f) swing = std::sin(2.0f * std::numbers::pi_v<float> * (frequency * time / period + phase));
    Placement p = rest;
    if (position) p.position = *position;
    if (scale) p.scale = *scale;
    p.position += swingPosition * swing;
    // With neither a held rotation nor a rotation swing, the rest quaternion stays exact, without
    // a round trip through Euler angles.
    if (rotation || swingRotation != glm::vec3(0.0f)) {
        const glm::vec3 base = rotation ? *rotation : Transform::toEuler(rest.rotation);
        p.rotation = Transform::fromEuler(base + swingRotation * swing);
    }
    return p;
}

} // namespace eng
