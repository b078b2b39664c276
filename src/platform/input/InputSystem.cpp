/*
 * Drains the SDL event queue once a frame and turns it into pointers, named keys, stick travel and
 * cursor state on the shared `VirtualInput`. `input` sets the order: a fresh frame, the view size,
 * the queued events, then the sources that act by being held, then rumble and the mouse grab.
 * Button, key and pointer events go straight through `handle`, while stick events just store their
 * latest value, which `input` applies later. Without a window the SDL parts are skipped and held
 * keys alone add to the joystick.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Window.h"

namespace eng {

namespace {
const char* padButtonName(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "PadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "PadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "PadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "PadRight";
    case SDL_CONTROLLER_BUTTON_A: return "PadSouth";
    case SDL_CONTROLLER_BUTTON_B: return "PadEast";
    case SDL_CONTROLLER_BUTTON_X: return "PadWest";
    case SDL_CONTROLLER_BUTTON_Y: return "PadNorth";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "PadLB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "PadRB";
    case SDL_CONTROLLER_BUTTON_START: return "PadStart";
    case SDL_CONTROLLER_BUTTON_BACK: return "PadBack";
    default: return nullptr;
    }
}
} // namespace

namespace {

// The negative end of the range reaches -32768, which divides to slightly below -1; the clamp
// brings it back to exactly -1.
float axis(Sint16 value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

} // namespace

InputSystem::InputSystem(VirtualInput& input, Window* window) : input_(input), window_(window) {
    if (!window_) return;
    // Each source once: no mouse events made from touches, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure here is logged and otherwise ignored: mouse, touch and keyboard do not depend on
    // this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::info(std::string("no gamepads: ") + SDL_GetError());
}

InputSystem::~InputSystem() {
    // The pads have to be closed while the controller subsystem is still running, so this comes
    // before the quit.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (window_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

glm::vec2 InputSystem::toPixels(glm::vec2 windowPoint) const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_->sdl(), &w, &h);
    // A window without an area would mean a division by zero below, so the point is passed on
    // unscaled.
    if (w <= 0 || h <= 0) return windowPoint;
    // Mouse events come in window units, which on high-density displays differ from drawable
    // pixels: in a 640x360 window with a 1280x720 drawable, (100, 50) becomes (200, 100).
    return windowPoint * input_.screenSize / glm::vec2(w, h);
}

int InputSystem::fingerPointer(std::int64_t finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    // Ids start at 1 to stay clear of the mouse (0) and the gamepad (-1). A new finger gets one
    // more than the highest id in use: with 1 and 2 down and 1 lifted, the next is 3, and once no
    // finger is left counting restarts at 1.
    int id = 1;
    for (const auto& [f, used] : fingers_) id = std::max(id, used + 1);
    fingers_[finger] = id;
    return id;
}

void InputSystem::stickAsPad() {
    // The left stick moves a menu's focus once each time it is pushed past half way.
    const glm::vec2 s = leftStick_;
    const char* direction = nullptr;
    // Two thresholds keep a stick resting near half way from repeating: 0.6 to the right presses
    // "PadRight", falling to 0.4 and rising to 0.6 again adds nothing, and only after dropping to
    // 0.3 or less on both axes does the same push count anew.
    if (std::abs(s.x) > 0.5f || std::abs(s.y) > 0.5f)
        direction = std::abs(s.x) > std::abs(s.y) ? (s.x > 0 ? "PadRight" : "PadLeft") : (s.y > 0 ? "PadUp" : "PadDown");
    else if (std::abs(s.x) > 0.3f || std::abs(s.y) > 0.3f)
        direction = stickDirection_;  // not yet back near the centre
    // This compares pointers, not text. It works because `stickDirection_` is set only in this
    // method, from these same literals.
    if (direction && direction != stickDirection_) input_.keyPressed(direction);
    stickDirection_ = direction;
}

// A trigger is a button once pressed past half way.
void InputSystem::trigger(float value, bool& held, const char* name) {
    const bool now = value > 0.5f;
    // Axis events arrive repeatedly while a trigger travels; only a crossing of the half-way mark
    // becomes a key down or up.
    if (now == held) return;
    held = now;
    if (now) input_.keyDown(name);
    else input_.keyUp(name);
}

void InputSystem::playRumbles() {
    for (const VirtualInput::Rumble& r : input_.rumbles) {
        // Clamping comes before the cast, since a value outside the 16-bit range would not survive
        // it. Strength 0.5 becomes 32767, and 0.25 seconds below become 250 ms.
        const auto strength = static_cast<Uint16>(std::clamp(r.strength, 0.0f, 1.0f) * 65535.0f);
        const auto ms = static_cast<Uint32>(std::max(r.seconds, 0.0f) * 1000.0f);
        for (SDL_GameController* pad : pads_) SDL_GameControllerRumble(pad, strength, strength, ms);
    }
    // Emptied even when no pad is connected, so a request does not wait for one plugged in later.
    input_.rumbles.clear();
}

void InputSystem::handle(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
    case SDL_QUIT:
        engine.quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        input_.pointerDown(VirtualInput::mousePointer, toPixels(glm::vec2(e.button.x, e.button.y)));
        if (input_.lockCursorOnClick) input_.cursorLocked = true;
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input_.pointerMove(VirtualInput::mousePointer, toPixels(glm::vec2(e.motion.x, e.motion.y)));
        input_.lastDevice = InputDevice::Mouse;
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        input_.pointerUp(VirtualInput::mousePointer, toPixels(glm::vec2(e.button.x, e.button.y)));
        break;
    case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions of the window, 0 to 1, so they are scaled by the
        // view size directly and skip `toPixels`.
        input_.pointerDown(fingerPointer(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * input_.screenSize);
        break;
    case SDL_FINGERMOTION:
        input_.pointerMove(fingerPointer(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * input_.screenSize);
        break;
    case SDL_FINGERUP:
        input_.pointerUp(fingerPointer(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * input_.screenSize);
        // Forgotten after the release has been sent, since `fingerPointer` needs the entry to find
        // the id that went down.
        fingers_.erase(e.tfinger.fingerId);
        break;
    case SDL_KEYDOWN: {
        // The system's auto-repeat is dropped, so holding a key counts as a single press.
        if (e.key.repeat) break;
        input_.keyDown(SDL_GetKeyName(e.key.keysym.sym));
        if (e.key.keysym.sym == SDLK_F11) window_->toggleFullscreen();
        if (e.key.keysym.sym == SDLK_ESCAPE) input_.cursorLocked = false;
        break;
    }
    case SDL_KEYUP:
        input_.keyUp(SDL_GetKeyName(e.key.keysym.sym));
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, as the open call expects; for a removed
        // one it is an instance id, hence the search through the open pads below.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        for (auto it = pads_.begin(); it != pads_.end(); ++it)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                SDL_GameControllerClose(*it);
                pads_.erase(it);
                // The erase has invalidated the iterator, so the loop must end here.
                break;
            }
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // SDL reports an axis when it changes, so the stick values are kept between frames; a
        // stick held still goes on walking or turning.
        float v = axis(e.caxis.value);
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: leftStick_.x = v; break;
        case SDL_CONTROLLER_AXIS_LEFTY: leftStick_.y = -v; break;  // SDL's y grows downwards
        case SDL_CONTROLLER_AXIS_RIGHTX: rightStick_.x = v; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: rightStick_.y = -v; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: trigger(v, leftTrigger_, "PadLT"); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: trigger(v, rightTrigger_, "PadRT"); break;
        default: break;
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
        if (const char* name = padButtonName(e.cbutton.button)) input_.keyDown(name);
        break;
    case SDL_CONTROLLERBUTTONUP:
        if (const char* name = padButtonName(e.cbutton.button)) input_.keyUp(name);
        break;
    default:
        break;
    }
}

void InputSystem::input(Engine& engine) {
    input_.beginFrame();
    if (!window_) {
        input_.joystick += input_.keyDirection();  // keys held by a scenario
        return;
    }
    // Set before the events are read, because `toPixels` and the finger positions scale by it.
    input_.screenSize = glm::vec2(window_->drawableSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, engine);
    // Added after the events, so a key that went down this frame already walks in it.
    input_.joystick += input_.keyDirection();
    input_.leftStick(leftStick_);
    stickAsPad();
    input_.rightStick(rightStick_, engine.time().unscaledDeltaTime);
    playRumbles();
    // The window is told only when the wish changes, whether a click, Escape or other code changed
    // it.
    if (input_.cursorLocked != grabbed_) {
        grabbed_ = input_.cursorLocked;
        window_->setMouseGrab(grabbed_);
    }
}

} // namespace eng
