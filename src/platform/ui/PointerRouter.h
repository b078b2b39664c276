#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/VirtualInput.h"
#include "platform/ui/PointerTracker.h"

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

    /// Handles what the pointers did since the last call, and gives the joysticks and touch
    /// fields their input. `lookDrag` is the view drag of other sources fed since the last
    /// call. At the start of a frame the touch fields' distance of the frame is set (with
    /// what came in after the scripts of the last frame); later calls keep theirs for the next.
    void route(const CanvasLayout& layout, const std::vector<PointerUpdate>& updates, const std::vector<int>& lost,
               glm::vec2 lookDrag, bool startOfFrame);
    /// Lets go of every pointer without clicking (a scene ends).
    void cancelAll();
    /// Something covers the widgets this frame: no pointer reaches them, the joysticks and
    /// touch fields rest.
    void block(const CanvasLayout& layout);

    /// How a drag of the mouse or of a finger on a touch field turns the view.
    void setLook(const LookTuning& look) { look_ = look; }

    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object) { selected_ = object; }

private:
    LookTuning look_;
    enum class Kind { Widget, Field, World };
    struct Capture {
        Kind kind = Kind::World;
        WeakObject target;
        glm::vec2 position{0.0f};
        bool held = true;
    };
    std::map<int, Capture> captures_;
    WeakObject selected_;

    void press(const CanvasLayout& layout, const PointerUpdate& p);
    void drag(const CanvasLayout& layout, const PointerUpdate& p, Capture& c);
    void release(const CanvasLayout& layout, const PointerUpdate& p, const Capture& c);
    void unpress(const Capture& c);
    void updateControls(const CanvasLayout& layout, const std::vector<PointerUpdate>& updates, glm::vec2 lookDrag,
                        bool startOfFrame);
};

} // namespace eng::ui
