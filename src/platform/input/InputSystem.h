#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Subsystem.h"
#include "platform/core/VirtualInput.h"

struct _SDL_GameController;
union SDL_Event;

namespace eng {

class Window;

/// Starts each frame's `VirtualInput` and, with a window, feeds it from SDL: mouse (left button)
/// and touch as pointers, each handled once (SDL's touch-to-mouse and mouse-to-touch copies are
/// switched off); WASD and the arrow keys as the joystick; a gamepad's left stick as the
/// joystick, its right stick as the view drag (both through `VirtualInput::leftStick` and
/// `rightStick`), its south button and the E key as a tap at the screen centre (in menus with a
/// focus, see `VirtualInput::menuNavigation`, they press the focused widget); every button and
/// the triggers arrive as keys ("PadSouth", "PadEast", "PadWest", "PadNorth", "PadLB", "PadRB",
/// "PadLT", "PadRT", "PadStart", "PadBack", the pad's and the left stick's "PadUp" ...). The
/// latest device is noted, the rumble asked for is played on every pad. F11 toggles full
/// screen, Escape frees the mouse, closing the window quits.
/// Without a window (headless runs) it only starts the frames.
class InputSystem : public Subsystem {
public:
    static constexpr float stickLookSpeed = VirtualInput::stickLookSpeed;

    InputSystem(VirtualInput& input, Window* window);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void input(Engine& engine) override;

private:
    VirtualInput& input_;
    Window* window_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id to pointer id
    std::vector<_SDL_GameController*> pads_;
    glm::vec2 leftStick_{0.0f};
    glm::vec2 rightStick_{0.0f};
    bool grabbed_ = false;
    const char* stickDirection_ = nullptr;  // the pad direction the left stick holds now
    bool leftTrigger_ = false;
    bool rightTrigger_ = false;

    void handle(const SDL_Event& event, Engine& engine);
    glm::vec2 toPixels(glm::vec2 windowPoint) const;
    int fingerPointer(std::int64_t finger);
    void stickAsPad();
    void trigger(float value, bool& held, const char* name);
    void playRumbles();
};

} // namespace eng
