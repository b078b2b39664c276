#pragma once

#include <glm/vec3.hpp>

namespace eng {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;

/// A solid that a character controller's move ran into.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    GameObject* gameObject = nullptr;  ///< the object hit
    Collider* collider = nullptr;      ///< null when the object hit is another controller
    Rigidbody* rigidbody = nullptr;    ///< the body that moves the collider hit, or null
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};            ///< of the surface hit, towards the controller
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

/// Implemented by components that want to hear of every hit of the character controller on
/// their own object, during its `move`.
class IControllerHitListener {
public:
    virtual ~IControllerHitListener() = default;
    virtual void onControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

} // namespace eng
