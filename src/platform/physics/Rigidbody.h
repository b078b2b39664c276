#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace eng {

struct BodyRecord;

/// Makes the first solid box, sphere or capsule collider of its object (or, failing that, of
/// the objects below it) a body of the simulation: it falls, is pushed and pushes, and writes
/// its placement back to the object after each step. The colliders below it never collide
/// with it.
/// Kinematic, it follows the object like a static collider but pushes the bodies it runs into.
/// Every field may change at run time; the change takes effect at the next step.
/// Scene fields: "mass" (1), "drag" (0, per second), "angularDrag" (0.05), "useGravity" (true),
/// "isKinematic" (false).
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    /// A force that acts during the next physics step only.
    void addForce(const glm::vec3& force);
    /// An instant push at the centre of mass.
    void addImpulse(const glm::vec3& impulse);
    /// An instant push at a world point (it may also turn the body).
    void addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint);

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    BodyRecord* record_ = nullptr;
};

} // namespace eng
