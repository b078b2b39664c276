/*
 * Combines the finger's direction with that of the input service into one stick direction.
 * touchDirection() converts a window point, setInput() stores the result and moves the knob, and
 * Direction() adds the service's part each time it is asked.
 */
#include "platform/ui/FixedJoystick.h"

#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/VirtualInput.h"
#include "platform/ui/RectTransform.h"

namespace eng::ui {
namespace {
glm::vec2 clampLength(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}
} // namespace

// Clamped after adding, so a full push by finger and key together still has length 1.
glm::vec2 FixedJoystick::Direction() const { return clampLength(touch_ + feed()); }

glm::vec2 FixedJoystick::feed() const {
    const VirtualInput* input = covered_ ? nullptr : engine().service<VirtualInput>();
    return input ? input->joystickDirection() : glm::vec2(0.0f);
}

glm::vec2 FixedJoystick::touchDirection(glm::vec2 pointer, glm::vec2 areaCenter, glm::vec2 areaSize) const {
    // At least one pixel, so an empty rectangle does not divide by zero. In a 200x200 area, a
    // pointer 50 pixels above the centre gives (0, 0.5).
    const glm::vec2 radius = glm::max(areaSize * 0.5f, glm::vec2(1.0f));
    const glm::vec2 offset = pointer - areaCenter;
    const glm::vec2 v = clampLength({offset.x / radius.x, -offset.y / radius.y});
    return glm::length(v) < deadZone ? glm::vec2(0.0f) : v;
}

void FixedJoystick::setInput(glm::vec2 touch, bool touched, bool covered) {
    touch_ = touch;
    touched_ = touched;
    covered_ = covered;
    RectTransform* knob = handle ? handle->getComponent<RectTransform>() : nullptr;
    RectTransform* area = gameObject().getComponent<RectTransform>();
    // Comes after the fields are stored because Direction() reads them; the knob therefore shows
    // key and gamepad input too.
    if (knob && area) knob->anchoredPosition = Direction() * area->size() * 0.5f * handleRange;
}

} // namespace eng::ui

using eng::ui::FixedJoystick;
ENG_REGISTER_COMPONENT(FixedJoystick, eng::field("handleRange", &FixedJoystick::handleRange),
                       eng::field("deadZone", &FixedJoystick::deadZone), eng::field("handle", &FixedJoystick::handle))
