#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng::ui {

/// The on-screen walking stick: a press inside its rectangle and a drag give a direction
/// (x right, y up), as a share of the rectangle's half size; keys, the gamepad and scenario
/// scripts add theirs (`VirtualInput::joystick`, read when asked). The direction never gets
/// longer than 1.
class FixedJoystick : public Component {
public:
    /// How far the handle may travel, as a share of the half size.
    float handleRange = 1.0f;
    /// Touch input shorter than this counts as none.
    float deadZone = 0.0f;
    /// The knob that follows the finger (optional).
    GameObject* handle = nullptr;

    glm::vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    /// A finger (or the mouse) holds the stick.
    bool touched() const { return touched_; }

    /// The direction of a pointer at `pointer` for a stick whose rectangle is `area`
    /// (window pixels, y down): y up, length at most 1, dead zone applied.
    glm::vec2 touchDirection(glm::vec2 pointer, glm::vec2 areaCenter, glm::vec2 areaSize) const;

private:
    friend class PointerRouter;
    glm::vec2 touch_{0.0f};
    bool touched_ = false;
    bool covered_ = false;  // an advert covers the screen: no input at all

    void setInput(glm::vec2 touch, bool touched, bool covered);
    glm::vec2 feed() const;
};

} // namespace eng::ui
