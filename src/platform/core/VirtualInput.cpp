/*
 * Gathers device events into the state that is read during a frame: pointers, keys, walking and
 * look drag. beginFrame must run before the frame's events arrive, since it clears what counts for
 * one frame and keeps what is held. Some keys also press at the screen centre through pointerDown
 * and pointerUp, under the id gamepadPointer.
 */
#include "platform/core/VirtualInput.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace eng {

void VirtualInput::beginFrame() {
    // A released pointer stays listed until here, so its released flag can be read for the rest of
    // that frame.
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

// The result points into the list, so it must not be kept across pointerDown or beginFrame, which
// add and erase entries.
PointerState* VirtualInput::find(int id) {
    auto it = std::find_if(pointers.begin(), pointers.end(), [id](const PointerState& p) { return p.id == id; });
    return it == pointers.end() ? nullptr : &*it;
}

const PointerState* VirtualInput::pointer(int id) const {
    return const_cast<VirtualInput*>(this)->find(id);
}

void VirtualInput::pointerDown(int id, glm::vec2 position) {
    PointerState* p = find(id);
    // An id that is still listed reuses its entry, so no id appears twice; its old delta and
    // release flag are dropped.
    if (!p) p = &pointers.emplace_back();
    *p = PointerState{};
    p->id = id;
    p->position = position;
    p->pressPosition = position;
    p->held = true;
    p->pressed = true;
    worldEvents.push_back({id, position, true});
    // The centre pointer may come from a keyboard key, so keyDown sets the device itself.
    if (id != gamepadPointer) lastDevice = id == mousePointer ? InputDevice::Mouse : InputDevice::Touch;
}

void VirtualInput::pointerMove(int id, glm::vec2 position) {
    PointerState* p = find(id);
    if (!p || !p->held) return;
    // Moves within a frame add up: x from 10 to 14 to 20 gives a delta of 10.
    p->delta += position - p->position;
    p->position = position;
}

void VirtualInput::pointerUp(int id, glm::vec2 position) {
    PointerState* p = find(id);
    // A release without a held press is ignored and queues no event.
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

glm::vec2 LookTuning::tuned(glm::vec2 drag, InputDevice device) const {
    // A device other than gamepad or mouse takes the touch scale.
    float scale = device == InputDevice::Gamepad ? gamepad : device == InputDevice::Mouse ? mouse : touch;
    drag *= scale;
    if (invertY) drag.y = -drag.y;
    return drag;
}

namespace {
bool takesCentre(const std::string& name) { return name == "E" || name == "PadSouth"; }
} // namespace

InputDevice VirtualInput::deviceOfKey(std::string_view name) {
    return name.starts_with("Pad") ? InputDevice::Gamepad : InputDevice::Keyboard;
}

void VirtualInput::keyDown(const std::string& name) {
    keysHeld.insert(name);
    keyPressed(name);
    lastDevice = deviceOfKey(name);
    if (takesCentre(name) && !menuNavigation) pointerDown(gamepadPointer, screenSize * 0.5f);
}

void VirtualInput::keyUp(const std::string& name) {
    keysHeld.erase(name);
    // Does not ask for menuNavigation, so a press made before it was switched on still ends;
    // without one, pointerUp does nothing.
    if (takesCentre(name)) pointerUp(gamepadPointer, screenSize * 0.5f);
}

glm::vec2 VirtualInput::keyDirection() const {
    auto held = [this](const char* a, const char* b) { return isHeld(a) || isHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel out. D with W gives (1, 1), which is not shortened here.
    return {held("D", "Right") - held("A", "Left"), held("W", "Up") - held("S", "Down")};
}

glm::vec2 VirtualInput::deadZoned(glm::vec2 stick) {
    float length = glm::length(stick);
    if (length < stickDeadZone) return glm::vec2(0.0f);
    // Starts from 0 at the zone's edge instead of jumping: with a zone of 0.2, a length of 0.6
    // gives 0.5. Lengths past 1 are held at 1.
    float scaled = std::min((length - stickDeadZone) / (1.0f - stickDeadZone), 1.0f);
    return stick / length * scaled;
}

void VirtualInput::leftStick(glm::vec2 stick) {
    glm::vec2 walk = deadZoned(stick);
    // A resting stick must not take lastDevice from the device really in use.
    if (walk == glm::vec2(0.0f)) return;
    joystick += walk;
    lastDevice = InputDevice::Gamepad;
}

void VirtualInput::rightStick(glm::vec2 stick, float dt) {
    glm::vec2 turn = deadZoned(stick);
    if (turn == glm::vec2(0.0f)) return;
    // The stick sets a turning speed, so dt makes it this frame's share, added to any other drag.
    lookDrag += look.tuned(turn * stickLookSpeed * dt, InputDevice::Gamepad);
    lastDevice = InputDevice::Gamepad;
}

glm::vec2 VirtualInput::joystickDirection() const {
    float length = glm::length(joystick);
    // Summed input can exceed length 1 and is cut to it; shorter input keeps its strength.
    return length > 1.0f ? joystick / length : joystick;
}

} // namespace eng
