/*
 * Takes the queued world events and pairs presses with releases through `pressed_`, keyed by
 * pointer id. A press records the object its ray hit, and the release looks that object up without
 * a new ray, notifying it only if it still exists.
 */
#include "platform/input/PointerPicker.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace eng {

void PointerPicker::input(Engine& engine) {
    // Taken first: a pointer event may make a script feed more input.
    std::vector<PointerEvent> events;
    events.swap(input_.worldEvents);
    for (const PointerEvent& e : events) {
        if (e.down)
            press(engine, e);
        else
            release(engine, e);
    }
}

void PointerPicker::sceneUnloading(Scene&) {
    pressed_.clear();
}

void PointerPicker::press(Engine& engine, const PointerEvent& event) {
    // A leftover entry goes first, so a press that hits nothing cannot have its release sent to an
    // earlier object.
    pressed_.erase(event.id);
    if (input_.overWidget(event.position) || !raycast_) return;
    Camera* camera = Camera::drawing(engine.scene());
    if (!camera) return;
    GameObject* hit = raycast_(camera->screenPointToRay(event.position, input_.screenSize));
    if (!hit) return;
    pressed_[event.id] = WeakObject(hit);
    engine.sendPointerDown(*hit);
}

void PointerPicker::release(Engine& engine, const PointerEvent& event) {
    auto it = pressed_.find(event.id);
    if (it == pressed_.end()) return;
    GameObject* target = it->second.get();
    // Erased before the send, because code run by it could change the map and invalidate the
    // iterator.
    pressed_.erase(it);
    if (target) engine.sendPointerUp(*target);
}

} // namespace eng
