/*
 * Forwards the component's calls to the engine's PhysicsSystem, naming the body by passing itself,
 * so no velocity or force is stored here. Without a physics subsystem the getters return zero and
 * the other calls do nothing. Enabling adds the body to the system and disabling removes it, so
 * the two must stay paired.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace eng {

glm::vec3 Rigidbody::velocity() const {
    auto* physics = engine().subsystem<PhysicsSystem>();
    return physics ? physics->bodyVelocity(*this) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->setBodyVelocity(*this, v);
}

glm::vec3 Rigidbody::angularVelocity() const {
    auto* physics = engine().subsystem<PhysicsSystem>();
    return physics ? physics->bodyAngularVelocity(*this) : glm::vec3(0.0f);
}

void Rigidbody::addForce(const glm::vec3& force) {
    // The flag tells a force (false) from an impulse (true), and the null point says that no place
    // to push at was given.
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->pushBody(*this, force, false, nullptr);
}

void Rigidbody::addImpulse(const glm::vec3& impulse) {
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->pushBody(*this, impulse, true, nullptr);
}

void Rigidbody::addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint) {
    // The point goes by address, so the pointer is good only while the caller's argument lives.
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->pushBody(*this, impulse, true, &worldPoint);
}

void Rigidbody::onEnable() {
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->addBody(*this);
}

void Rigidbody::onDisable() {
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->removeBody(*this);
}

ENG_REGISTER_COMPONENT(Rigidbody, field("mass", &Rigidbody::mass), field("drag", &Rigidbody::drag),
                       field("angularDrag", &Rigidbody::angularDrag), field("useGravity", &Rigidbody::useGravity),
                       field("isKinematic", &Rigidbody::isKinematic))

} // namespace eng
