#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace eng {

struct ControllerRecord;

/// What a character controller's move touched.
struct CollisionFlags {
    bool below = false;  ///< stands on walkable ground
    bool sides = false;  ///< ran into a wall or a slope too steep to walk
    bool above = false;  ///< hit a ceiling while rising

    bool none() const { return !below && !sides && !above; }
    /// Touched the ground and nothing else.
    bool onlyBelow() const { return below && !sides && !above; }
};

/// A walking capsule moved by scripts: `move` slides it along walls, lets it climb steps up to
/// `stepOffset` and slopes up to `slopeLimit` degrees, and keeps it on the ground; it is never
/// moved by gravity or by bodies on its own. It follows its object when a script sets the
/// object's position. Switched off it neither collides nor moves (scripts switch it off to
/// put the object somewhere and on again). Components of the same object that implement
/// `IControllerHitListener` hear of every hit during `move`.
/// Scene fields: "height" (2, caps included), "radius" (0.5), "stepOffset" (0.3),
/// "slopeLimit" (45), "center" ([0,0,0], the capsule's centre from the object's origin).
/// Height, radius and limits may change at run time (crouching): the centre stays.
class CharacterController : public Component {
public:
    float height = 2.0f;
    float radius = 0.5f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    glm::vec3 center{0.0f};

    /// Moves by a world displacement; nothing happens while switched off.
    CollisionFlags move(const glm::vec3& displacement);
    /// Standing on the ground after the last move.
    bool isGrounded() const { return flags_.below; }
    CollisionFlags collisionFlags() const { return flags_; }
    /// The distance of the last move divided by the time step it was made in.
    glm::vec3 velocity() const { return velocity_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    ControllerRecord* record_ = nullptr;
    CollisionFlags flags_;
    glm::vec3 velocity_{0.0f};
};

} // namespace eng
