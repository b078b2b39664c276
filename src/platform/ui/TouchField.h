#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace eng::ui {

/// The look area: a drag that starts inside its rectangle (the whole screen without one)
/// and not on a widget turns the view. The field lets the pointer through to the world.
class TouchField : public Component {
public:
    /// The drag of this frame in pixels (x right, y up), with the look input of keys, mouse
    /// and gamepad added.
    glm::vec2 TouchDist{0.0f};
    /// A pointer is dragging in the field.
    bool Pressed = false;

private:
    friend class PointerRouter;
    glm::vec2 carried_{0.0f};  // drag that arrived after the scripts ran: next frame's
};

} // namespace eng::ui
