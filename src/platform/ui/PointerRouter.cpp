/*
 * Captures each pointer at its press and sends what follows to the captured target. One pass
 * starts and moves captures, drops lost pointers, feeds joysticks and touch fields, and handles
 * releases last. Captures hold their target weakly, so it is tested for null before it is used.
 * Hit tests walk the layout's nodes from last to first, which lets the later of two overlapping
 * nodes win.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/core/ComponentKind.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/FixedJoystick.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchField.h"

namespace eng::ui {
namespace {

// Disabled components are passed over, so null means that there is none or that none is enabled.
template <class T>
T* enabledComponent(const GameObject& object) {
    for (const auto& c : object.components())
        if (T* t = ComponentKind<T>::of(*c); t && t->enabled()) return t;
    return nullptr;
}

// An enabled touch field hides its object from the hit test even if a graphic sits on it; a press
// looks for fields in a second pass. A joystick takes pointers without needing a graphic.
bool takesPointer(const GameObject& object) {
    if (enabledComponent<TouchField>(object)) return false;
    if (enabledComponent<FixedJoystick>(object)) return true;
    for (const auto& c : object.components())
        if (const Graphic* g = ComponentKind<Graphic>::of(*c); g && g->enabled() && g->raycastTarget) return true;
    return false;
}

// The widget that handles a press on an object: the nearest button, slider or joystick on it
// or above it.
GameObject* handlerOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (enabledComponent<Button>(*o) || enabledComponent<Slider>(*o) || enabledComponent<FixedJoystick>(*o)) return o;
    return nullptr;
}

// Window y grows downwards while the look drag has y up: a movement of (3, 5) becomes (3, -5).
glm::vec2 upwards(glm::vec2 windowDelta) { return {windowDelta.x, -windowDelta.y}; }

// Maps the pointer's x to a share of the widget's width: on a slider from x = 100 to x = 300, a
// pointer at 150 gives 0.25. Positions past the ends are clamped by the slider. A widget without
// width is left alone, as the share would divide by zero.
void dragSlider(const CanvasLayout& layout, Slider& slider, glm::vec2 pointer) {
    const WidgetNode* node = layout.find(slider.gameObject());
    if (!node || node->screen.size().x <= 0.0f) return;
    slider.setNormalizedValue((pointer.x - node->screen.min.x) / node->screen.size().x);
}

} // namespace

GameObject* PointerRouter::widgetAt(const CanvasLayout& layout, glm::vec2 point) {
    const auto& nodes = layout.nodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->blocksRaycasts && it->screen.contains(point) && takesPointer(*it->object)) return it->object;
    return nullptr;
}

void PointerRouter::route(const CanvasLayout& layout, const std::vector<PointerUpdate>& updates,
                          const std::vector<int>& lost, glm::vec2 lookDrag, bool startOfFrame) {
    for (const PointerUpdate& p : updates) {
        // A new press goes straight on to the drag below, so pressing a slider moves it at once,
        // without waiting for a movement.
        if (p.pressed) press(layout, p);
        if (auto it = captures_.find(p.id); it != captures_.end()) drag(layout, p, it->second);
    }
    // A pointer that vanished without a release (the window lost it) lets go quietly.
    for (int id : lost) {
        if (auto it = captures_.find(id); it != captures_.end()) {
            unpress(it->second);
            captures_.erase(it);
        }
    }
    // The controls see the last movement before a release ends the capture.
    updateControls(layout, updates, lookDrag, startOfFrame);
    // A press and a release reported in the same update still click: the capture was made above
    // and lives until this loop erases it.
    for (const PointerUpdate& p : updates) {
        auto it = captures_.find(p.id);
        if (!p.released || it == captures_.end()) continue;
        release(layout, p, it->second);
        captures_.erase(it);
    }
}

void PointerRouter::press(const CanvasLayout& layout, const PointerUpdate& p) {
    GameObject* hit = widgetAt(layout, p.position);
    if (!hit) {
        selected_ = nullptr;
        const auto& nodes = layout.nodes();
        // Fields are tried only after no widget took the press, so a button over a field wins.
        // This pass tests just the rectangle and ignores `blocksRaycasts`.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if (enabledComponent<TouchField>(*it->object) && it->screen.contains(p.position)) {
                captures_[p.id] = {Kind::Field, it->object, p.position};
                return;
            }
        // The empty capture claims the pointer for its whole press: sliding onto a button later
        // does nothing, because dragging and releasing act only on widget captures.
        captures_[p.id] = {Kind::World, {}, p.position};
        return;
    }
    GameObject* handler = handlerOf(hit);
    // The handler may be null, for example for a plain panel. The press is still captured as a
    // widget's, so it does not fall through to a touch field behind the panel; later steps stop at
    // the null target.
    captures_[p.id] = {Kind::Widget, handler, p.position};
    Selectable* selectable = nullptr;
    if (handler) {
        if (Button* b = enabledComponent<Button>(*handler)) selectable = b;
        else if (Slider* s = enabledComponent<Slider>(*handler)) selectable = s;
    }
    // A joystick leaves `selectable` null, so pressing one clears the selection, as does pressing
    // a widget that is not interactable.
    selected_ = selectable && selectable->isInteractable() ? handler : nullptr;
}

void PointerRouter::drag(const CanvasLayout& layout, const PointerUpdate& p, Capture& c) {
    // Position and held state are stored before the early return, because the joystick update
    // reads them from the capture.
    c.position = p.position;
    c.held = p.held;
    GameObject* target = c.target.get();
    if (c.kind != Kind::Widget || !target) return;
    // Compares handlers rather than the hit object itself, so a pointer over a label inside the
    // button still counts as over it. Sliding off clears the pressed state and sliding back sets
    // it again.
    if (Button* b = enabledComponent<Button>(*target))
        b->pressed_ = p.held && b->isInteractable() && handlerOf(widgetAt(layout, p.position)) == target;
    else if (Slider* s = enabledComponent<Slider>(*target); s && s->isInteractable())
        dragSlider(layout, *s, p.position);
}

void PointerRouter::release(const CanvasLayout& layout, const PointerUpdate& p, const Capture& c) {
    GameObject* target = c.target.get();
    if (c.kind != Kind::Widget || !target) return;
    if (Button* b = enabledComponent<Button>(*target)) {
        // Cleared before the click, so that whatever the click runs finds the button no longer
        // pressed.
        b->pressed_ = false;
        // Sliding off the button before lifting the finger cancels the click.
        if (handlerOf(widgetAt(layout, p.position)) == target) b->click();
    }
}

// Dropping the captures also means that a pointer still down afterwards drives nothing until it is
// pressed anew, since only a press creates a capture. The carried drag is zeroed too, or it would
// turn the view once the cover is gone.
void PointerRouter::block(const CanvasLayout& layout) {
    cancelAll();
    for (const WidgetNode& node : layout.nodes()) {
        if (FixedJoystick* stick = enabledComponent<FixedJoystick>(*node.object)) stick->setInput({}, false, true);
        if (TouchField* field = enabledComponent<TouchField>(*node.object)) {
            field->TouchDist = glm::vec2(0.0f);
            field->carried_ = glm::vec2(0.0f);
            field->Pressed = false;
        }
    }
}

void PointerRouter::updateControls(const CanvasLayout& layout, const std::vector<PointerUpdate>& updates,
                                   glm::vec2 lookDrag, bool startOfFrame) {
    for (const WidgetNode& node : layout.nodes()) {
        if (FixedJoystick* stick = enabledComponent<FixedJoystick>(*node.object)) {
            glm::vec2 touch{0.0f};
            bool touched = false;
            // Runs over captures, not updates, so a finger resting still keeps its stick
            // deflected. If two pointers hold one stick, the higher id wins, as the map is ordered
            // by id. With none, the stick receives a zero direction.
            for (const auto& [id, c] : captures_) {
                if (c.kind != Kind::Widget || c.target.get() != node.object || !c.held) continue;
                touch = stick->touchDirection(c.position, node.screen.center(), node.screen.size());
                touched = true;
            }
            stick->setInput(touch, touched, false);
        }
        if (TouchField* field = enabledComponent<TouchField>(*node.object)) {
            glm::vec2 drag = lookDrag;
            bool pressed = false;
            // Movement exists only in the updates, so these are scanned and matched to their
            // captures. `lookDrag` is the starting sum and is added as it came; just the pointer
            // movement passes through the look tuning.
            for (const PointerUpdate& p : updates) {
                auto it = captures_.find(p.id);
                if (it == captures_.end() || it->second.kind != Kind::Field || it->second.target.get() != node.object)
                    continue;
                const InputDevice device = p.id == VirtualInput::mousePointer ? InputDevice::Mouse : InputDevice::Touch;
                drag += look_.tuned(upwards(p.movement), device);
                pressed = pressed || p.held;
            }
            // A drag of 2 that arrives in a later call of the frame waits in `carried_`; if the
            // next frame starts with a drag of 3, `TouchDist` becomes 5. `Pressed` changes only at
            // the start of a frame, so scripts see one state throughout.
            if (startOfFrame) {
                field->TouchDist = field->carried_ + drag;
                field->carried_ = glm::vec2(0.0f);
                field->Pressed = pressed;
            } else {
                field->carried_ += drag;
            }
        }
    }
}

// Only buttons need this: the router never sets the pressed state of a slider.
void PointerRouter::unpress(const Capture& c) {
    if (GameObject* o = c.target.get())
        if (Button* b = o->getComponent<Button>()) b->pressed_ = false;
}

void PointerRouter::cancelAll() {
    // The pressed states must be reset before the map is cleared, because the captures are the
    // only record of which buttons were held. The selection is kept.
    for (const auto& entry : captures_) unpress(entry.second);
    captures_.clear();
}

} // namespace eng::ui
