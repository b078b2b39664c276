#include "platform/core/VirtualInput.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace eng {

void VirtualInput::beginFrame() {
    std::erase_if(pointers, [](const PointerState& p) { return !p.held; });
    for (PointerState& p : pointers) {
        p.pressed = false;
        p.released = false;
        p.delta = glm::vec2(0.0f);
    }
    joystick = glm::vec2(0.0f);
    lookDrag = glm::vec2(0.0f);
    keysPressed.clear();
}

PointerState* VirtualInput::find(int id) {
    auto it = std::find_if(pointers.begin(), pointers.end(), [id](const PointerState& p) { return p.id == id; });
    return it == pointers.end() ? nullptr : &*it;
}

const PointerState* VirtualInput::pointer(int id) const {
    return const_cast<VirtualInput*>(this)->find(id);
}

void VirtualInput::pointerDown(int id, glm::vec2 position) {
    PointerState* p = find(id);
    if (!p) p = &pointers.emplace_back();
    *p = PointerState{};
    p->id = id;
    p->position = position;
    p->pressPosition = position;
    p->held = true;
    p->pressed = true;
    worldEvents.push_back({id, position, true});
}

void VirtualInput::pointerMove(int id, glm::vec2 position) {
    PointerState* p = find(id);
    if (!p || !p->held) return;
    p->delta += position - p->position;
    p->position = position;
}

void VirtualInput::pointerUp(int id, glm::vec2 position) {
    PointerState* p = find(id);
    if (!p || !p->held) return;
    p->delta += position - p->position;
    p->position = position;
    p->held = false;
    p->released = true;
    worldEvents.push_back({id, position, false});
}

bool VirtualInput::wasPressed(std::string_view name) const {
    return std::find(keysPressed.begin(), keysPressed.end(), name) != keysPressed.end();
}

glm::vec2 VirtualInput::joystickDirection() const {
    float length = glm::length(joystick);
    return length > 1.0f ? joystick / length : joystick;
}

} // namespace eng
