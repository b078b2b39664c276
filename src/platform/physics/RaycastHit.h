#pragma once

#include <glm/vec3.hpp>

namespace eng {

class Collider;
class GameObject;

/// The first solid thing a ray or a sphere cast met.
struct RaycastHit {
    GameObject* object = nullptr;  ///< the object of the collider or character controller hit
    Collider* collider = nullptr;  ///< null when a character controller was hit
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};        ///< of the surface hit, towards the query
    float distance = 0.0f;         ///< along the query's direction
};

} // namespace eng
