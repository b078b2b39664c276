#pragma once

#include <cstdint>
#include <map>
#include <set>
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
/// joystick, its right stick as the view drag and its south button as a tap at the screen
/// centre (in menus with a focus, see `VirtualInput::menuNavigation`, it presses the focused
/// widget); the pad, the left stick, the south and east buttons also arrive as keys. F11 toggles full screen, Escape frees the mouse, closing the window quits.
/// Without a window (headless runs) it only starts the frames.
class InputSystem : public Subsystem {
public:
    /// Pixels of view drag a second with the right stick pushed fully.
    static constexpr float stickLookSpeed = 900.0f;
    /// Stick travel ignored around the centre.
    static constexpr float stickDeadZone = 0.2f;

    InputSystem(VirtualInput& input, Window* window);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void input(Engine& engine) override;

private:
    VirtualInput& input_;
    Window* window_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id to pointer id
    std::set<std::string> keysHeld_;
    std::vector<_SDL_GameController*> pads_;
    glm::vec2 leftStick_{0.0f};
    glm::vec2 rightStick_{0.0f};
    bool grabbed_ = false;
    const char* stickDirection_ = nullptr;  // the pad direction the left stick holds now

    void handle(const SDL_Event& event, Engine& engine);
    glm::vec2 toPixels(glm::vec2 windowPoint) const;
    int fingerPointer(std::int64_t finger);
    glm::vec2 keyDirection() const;
    void stickAsPad();
};

} // namespace eng
