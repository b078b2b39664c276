#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng::ui {

class Button;

/// Moves a visible focus between the buttons and sliders of the interface that the pointer could press now
/// (active, interactable, and not covered by a panel above them), for the keyboard and the
/// gamepad: the arrow keys or the pad (or the stick) move it to the nearest button in that
/// direction, Tab to the next one in reading order; Enter, Space or the south button press it;
/// left and right move a focused slider; Escape or the east button press the first back button that can be pressed (and close an
/// advert on screen). A press with the pointer moves the focus to the button pressed.
///
/// Scene fields: "backButtons" (names, most specific first), "firstSelected" (names of the
/// buttons to focus first, when they can be pressed), "focusColor".
class FocusNavigator : public Component {
public:
    std::vector<std::string> backButtons;
    std::vector<std::string> firstSelected;
    glm::vec4 focusColor{1.0f, 0.74f, 0.36f, 1.0f};

    /// The focused button's object, or null.
    GameObject* focused() const { return focus_.get(); }
    /// The buttons that can be focused now, in reading order (top to bottom, left to right).
    std::vector<GameObject*> candidates() const;

    /// Moves the focus towards a direction of window pixels (y down).
    void move(glm::vec2 direction);
    /// Moves the focus to the next button in reading order (wrapping).
    void next();
    /// Presses the focused button.
    bool press();
    /// Presses the first back button that can be pressed.
    bool back();

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onGui() override;

private:
    WeakObject focus_;
    WeakObject lastSelected_;

    void keepFocusValid(const std::vector<GameObject*>& now);
    bool wasPressed(std::string_view name) const;
};

} // namespace eng::ui
