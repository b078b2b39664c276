/*
 * Passes a controller's moves and its switching on and off to the physics subsystem, which holds
 * its record and capsule and writes back its flags and velocity. While no record is held, a move
 * does nothing and reports no touch.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace eng {

CollisionFlags CharacterController::move(const glm::vec3& displacement) {
    auto* physics = engine().subsystem<PhysicsSystem>();
    if (!physics || !record_) return {};
    return physics->moveController(*this, displacement);
}

void CharacterController::onEnable() {
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->addController(*this);
}

void CharacterController::onDisable() {
    // Cleared before the record goes, so a switched-off controller doesn't still read as grounded
    // or moving.
    flags_ = {};
    velocity_ = glm::vec3(0.0f);
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->removeController(*this);
}

ENG_REGISTER_COMPONENT(CharacterController, field("height", &CharacterController::height),
                       field("radius", &CharacterController::radius),
                       field("stepOffset", &CharacterController::stepOffset),
                       field("slopeLimit", &CharacterController::slopeLimit),
                       field("center", &CharacterController::center))

} // namespace eng
