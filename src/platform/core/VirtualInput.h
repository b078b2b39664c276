#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

/// One finger, the mouse, or the gamepad's tap, as the game sees it this frame.
struct PointerState {
    int id = 0;                   ///< `VirtualInput::mousePointer`, `gamepadPointer`, or a touch's own number
    glm::vec2 position{0.0f};     ///< window pixels, origin at the top left
    glm::vec2 pressPosition{0.0f};///< where it went down
    glm::vec2 delta{0.0f};        ///< movement during this frame
    bool held = false;            ///< down at the end of this frame
    bool pressed = false;         ///< went down during this frame
    bool released = false;        ///< went up during this frame
};

/// A press or release as it happened, for the world's picking.
struct PointerEvent {
    int id = 0;
    glm::vec2 position{0.0f};
    bool down = false;
};

/// The kind of device an input came from.
enum class InputDevice { Touch, Mouse, Keyboard, Gamepad };

/// How the view follows each device, set by the game's settings: multipliers of the drag in
/// pixels, and the vertical look turned over. Scenario drags are taken as they are.
struct LookTuning {
    float mouse = 1.0f;
    float touch = 1.0f;
    float gamepad = 1.0f;
    bool invertY = false;

    /// The drag of a pointer (mouse or finger, by pointer id) or of the right stick, tuned.
    glm::vec2 tuned(glm::vec2 drag, InputDevice device) const;
};

/// The device-independent input of one frame: what the keyboard, mouse, touch screen, gamepad,
/// on-screen controls and scenario scripts say, in one place. The window's input system (or the
/// scenario runner in headless runs) calls `beginFrame` and feeds it; widgets and scripts read it.
/// Registered as an engine service: `engine.service<VirtualInput>()`.
struct VirtualInput {
    static constexpr int mousePointer = 0;
    static constexpr int gamepadPointer = -1;

    /// Walking direction, x to the right and y forward. Every source adds its share; read it
    /// through `joystickDirection()`, which keeps its length at most 1.
    glm::vec2 joystick{0.0f};
    /// View drag of this frame in pixels (x to the right, y up), summed over its sources.
    glm::vec2 lookDrag{0.0f};
    /// Keys and gamepad buttons held down now, by the names of `keysPressed`; they outlast
    /// `beginFrame`. WASD and the arrow keys held walk (see `keyDirection`).
    std::set<std::string> keysHeld;
    /// The device of the latest input: the game shows that device's key glyphs.
    InputDevice lastDevice = InputDevice::Touch;
    LookTuning look;
    /// Gamepad rumble asked for and not yet played: strength 0 to 1 and seconds.
    struct Rumble {
        float strength = 0.0f;
        float seconds = 0.0f;
    };
    std::vector<Rumble> rumbles;
    /// Pointers down now or released during this frame.
    std::vector<PointerState> pointers;
    /// Keys that went down during this frame, by name ("W", "Escape", "F11", "Space", "Left"),
    /// and the gamepad's menu buttons: "PadUp", "PadDown", "PadLeft", "PadRight" (the pad, or the
    /// left stick pushed past half way), "PadSouth", "PadEast".
    std::vector<std::string> keysPressed;
    /// Size of the view in pixels (for screen-centre taps and rays through the pointer).
    glm::vec2 screenSize{1280.0f, 720.0f};
    /// The mouse is kept inside the window; Escape frees it and a click takes it again
    /// while `lockCursorOnClick` is set.
    bool cursorLocked = false;
    bool lockCursorOnClick = false;
    /// A menu moves a focus with the keys and the gamepad: the gamepad's south button then
    /// presses the focused widget instead of tapping the screen centre.
    bool menuNavigation = false;
    /// Presses and releases not yet offered to the world, oldest first. `pointerDown` and
    /// `pointerUp` add them; the world picker takes them (they outlive `beginFrame`, so a source
    /// that feeds late in a frame is still seen).
    std::vector<PointerEvent> worldEvents;
    /// Answers whether an interface widget lies under a window point; such presses do not reach
    /// the world. Set by the interface's event system; empty: no widgets.
    std::function<bool(glm::vec2)> pointerOverWidget;

    /// Starts a frame: drops the pointers released last frame, clears the per-frame flags and
    /// movement, the joystick, the drag and the pressed keys.
    void beginFrame();

    /// A pointer went down (a new press replaces a pointer of the same id).
    void pointerDown(int id, glm::vec2 position);
    /// A held pointer moved; ignored for pointers that are not down.
    void pointerMove(int id, glm::vec2 position);
    /// A pointer went up; ignored for pointers that are not down.
    void pointerUp(int id, glm::vec2 position);
    /// The pointer of an id this frame, or null.
    const PointerState* pointer(int id) const;

    void keyPressed(std::string name) { keysPressed.push_back(std::move(name)); }
    /// A key or gamepad button went down (names as in `keysPressed`): pressed, held, the
    /// device noted. "E" and "PadSouth" outside menus also press at the screen centre
    /// (`gamepadPointer`), the take-and-use of the thing in the middle of the view.
    void keyDown(const std::string& name);
    /// The key went up; the screen-centre press of "E" or "PadSouth" ends.
    void keyUp(const std::string& name);
    /// Whether the key is held now.
    bool isHeld(std::string_view name) const { return keysHeld.count(std::string(name)) > 0; }
    /// The walking direction of the held keys: WASD or the arrows.
    glm::vec2 keyDirection() const;
    /// Adds a gamepad stick, each axis -1 to 1 (y up), for a frame of `dt` seconds: the left
    /// one walks, the right one turns the view at `stickLookSpeed` (tuned by `look`).
    void leftStick(glm::vec2 stick);
    void rightStick(glm::vec2 stick, float dt);

    /// Pixels of view drag a second with the right stick pushed fully.
    static constexpr float stickLookSpeed = 900.0f;
    /// Stick travel ignored around the centre.
    static constexpr float stickDeadZone = 0.2f;
    /// The stick's travel beyond the dead zone, rescaled to reach 1 at the rim.
    static glm::vec2 deadZoned(glm::vec2 stick);
    /// The device a key name belongs to: "Pad..." the gamepad, anything else the keyboard.
    static InputDevice deviceOfKey(std::string_view name);
    /// Whether the key went down this frame.
    bool wasPressed(std::string_view name) const;

    /// `joystick`, shortened to length 1 when the sources together go beyond it.
    glm::vec2 joystickDirection() const;
    /// True when some widget lies under the point.
    bool overWidget(glm::vec2 position) const { return pointerOverWidget && pointerOverWidget(position); }

private:
    PointerState* find(int id);
};

} // namespace eng
