#pragma once

#include <map>

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"

namespace eng {
struct PointerState;
struct VirtualInput;
} // namespace eng

namespace eng::ui {

class CanvasLayout;

/// Sends each pointer to what lies under it when it goes down, and keeps it there until it
/// goes up: a button (clicked when released over it), a slider (dragged), the joystick
/// (held), a touch field (its drag turns the view), or the world (nothing here). Tracks the
/// selected widget: the button or slider last pressed, none after a press elsewhere.
class PointerRouter {
public:
    /// The topmost graphic that takes the pointer at a window point, or null.
    static GameObject* widgetAt(const CanvasLayout& layout, glm::vec2 point);

    /// One frame of input: presses, drags and releases, then the joysticks' and touch fields' outputs.
    void route(const CanvasLayout& layout, const VirtualInput& input);
    /// Lets go of every pointer without clicking (a scene ends).
    void cancelAll();
    /// Something covers the widgets this frame: no pointer reaches them, the joysticks and
    /// touch fields rest.
    void block(const CanvasLayout& layout);

    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object) { selected_ = object; }

private:
    enum class Kind { Widget, Field, World };
    struct Capture {
        Kind kind = Kind::World;
        WeakObject target;
    };
    std::map<int, Capture> captures_;
    WeakObject selected_;

    void press(const CanvasLayout& layout, const PointerState& p);
    void drag(const CanvasLayout& layout, const PointerState& p, const Capture& c);
    void release(const CanvasLayout& layout, const PointerState& p, const Capture& c);
    void unpress(const Capture& c);
    void updateControls(const CanvasLayout& layout, const VirtualInput& input);
};

} // namespace eng::ui
