#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace eng::ui {

/// A widget the player can press (a button, a slider). Its graphics on the same object are
/// tinted by its state.
class Selectable : public Component {
public:
    bool interactable = true;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Interactable, and in no canvas group that forbids interaction.
    bool isInteractable() const;
    /// Held down by a pointer that is still over it.
    bool isPressed() const { return pressed_; }
    glm::vec4 tint() const;

private:
    friend class PointerRouter;
    bool pressed_ = false;
};

} // namespace eng::ui
