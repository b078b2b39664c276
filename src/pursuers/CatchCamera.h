#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace eng {
class Engine;
class GameObject;
} // namespace eng

/// A pursuer's catch camera: the view of the attack, which the knock-down throws over on its
/// kinematic rigid body and the respawn puts back where the scene placed it.
class CatchCamera {
public:
    /// Looks the camera up by name.
    void Find(eng::Engine& engine, const std::string& name);
    /// Keeps the camera's local placement as the scene set it, then hides it.
    void StoreAndHide();
    void Show();
    void Hide();
    /// Tilts the view 45 degrees about z and lets it fall, pushed sideways by the force.
    void KnockDown(float force);
    /// Makes the body kinematic again and puts the camera back in its stored local placement.
    void Restore();

    eng::GameObject* camera = nullptr;
    glm::vec3 pos{0.0f};  // local position at start
    glm::vec3 rot{0.0f};  // local rotation angles at start
};
