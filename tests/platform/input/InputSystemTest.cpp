/*
 * Pushes hand-made SDL events into the real SDL queue and checks what InputSystem makes of them in
 * a VirtualInput. A call of frame() handles the queued events and also starts the new input frame,
 * so one-frame state such as wasPressed() lasts from one frame() to the next. Held keys and
 * buttons carry over without new events. The engine's own frame loop is not run: the engine
 * supplies the frame time for looking with the stick and receives the quit request.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/render/GlTestWindow.h"

namespace eng {
namespace {

/// Feeds SDL events through a hidden window's queue into the input system.
class InputSystemTest : public test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // The base SetUp() returns here even when it made no window, and the system is built on
        // that window.
        if (!window) return;
        system = std::make_unique<InputSystem>(input, window.get());
        // Creating the window can queue events of its own; they are dropped so that the first
        // frame() sees what the test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void frame() { system->input(engine); }

    // Takes the event by value so that the builders below can be passed straight in; SDL copies it
    // into its queue. SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped
    // it and a negative number on error, so the check demands exactly 1.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Fields not set here stay zero, so a key down made here carries no repeat mark.
    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }
    static SDL_Event mouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's window
    // coordinates: 0.5 is the middle whatever the size.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event padButton(Uint32 type, SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_A) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = static_cast<Uint8>(button);
        return e;
    }
    // SDL sticks run from -32768 to 32767 with y growing downwards; triggers run from 0 to 32767.
    static SDL_Event padAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        return e;
    }

    Engine engine;
    VirtualInput input;
    // Declared after input, which it writes to, so that it is destroyed first.
    std::unique_ptr<InputSystem> system;
};

TEST_F(InputSystemTest, wasdAndTheArrowsWalkWhileHeld) {
    push(key(SDL_KEYDOWN, SDLK_w));
    push(key(SDL_KEYDOWN, SDLK_RIGHT));
    frame();
    EXPECT_EQ(input.joystick, glm::vec2(1, 1));
    EXPECT_TRUE(input.wasPressed("W"));
    // No event arrives for this frame. The direction persists because the keys are still held,
    // while the press edge is gone.
    frame();
    EXPECT_EQ(input.joystick, glm::vec2(1, 1));
    EXPECT_FALSE(input.wasPressed("W"));
    push(key(SDL_KEYUP, SDLK_w));
    push(key(SDL_KEYUP, SDLK_RIGHT));
    push(key(SDL_KEYDOWN, SDLK_s));
    frame();
    EXPECT_EQ(input.joystick, glm::vec2(0, -1));
}

TEST_F(InputSystemTest, theMouseAndTouchesArePointersOfTheirOwn) {
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    push(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    frame();
    glm::vec2 screen = glm::vec2(window->drawableSize());
    const PointerState* mouse = input.pointer(VirtualInput::mousePointer);
    ASSERT_TRUE(mouse);
    EXPECT_TRUE(mouse->pressed);
    EXPECT_EQ(mouse->position, glm::vec2(10, 20));
    // The mouse event was pushed first, so the touch is the second entry. Its id is read from
    // there, as the test assumes nothing about how SDL's finger 77 is mapped except that the
    // result is positive.
    ASSERT_EQ(input.pointers.size(), 2u);
    const PointerState& touch = input.pointers[1];
    EXPECT_GT(touch.id, 0);
    EXPECT_EQ(touch.position, screen * 0.5f);
    push(finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
    push(mouseButton(SDL_MOUSEBUTTONUP, 12, 20));
    frame();
    EXPECT_TRUE(input.pointer(touch.id)->released);
    EXPECT_TRUE(input.pointer(VirtualInput::mousePointer)->released);
}

TEST_F(InputSystemTest, theGamepadWalksLooksAndTapsTheScreenCentre) {
    // Set by hand because engine.frame() is not called: at full deflection the look drag is
    // stickLookSpeed times this 0.1 s.
    engine.time().unscaledDeltaTime = 0.1f;
    push(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767));  // pushed away: forward
    push(padAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
    push(padButton(SDL_CONTROLLERBUTTONDOWN));
    frame();
    EXPECT_NEAR(input.joystick.y, 1.0f, 1e-4f);
    EXPECT_NEAR(input.lookDrag.x, InputSystem::stickLookSpeed * 0.1f, 1e-2f);
    EXPECT_EQ(input.lookDrag.y, 0.0f);
    // 3000 / 32767 is about 0.09, inside the dead zone, so both outputs must be exactly zero and
    // not merely small.
    push(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 3000));  // a stick at rest barely off centre
    push(padAxis(SDL_CONTROLLER_AXIS_RIGHTX, -3000));
    frame();
    EXPECT_EQ(input.joystick, glm::vec2(0.0f));
    EXPECT_EQ(input.lookDrag, glm::vec2(0.0f));
    // The button went down a frame earlier and has had no up event, so its pointer is still there.
    const PointerState* tap = input.pointer(VirtualInput::gamepadPointer);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->position, input.screenSize * 0.5f);
    push(padButton(SDL_CONTROLLERBUTTONUP));
    frame();
    EXPECT_TRUE(input.pointer(VirtualInput::gamepadPointer)->released);
    EXPECT_EQ(input.worldEvents.size(), 2u);
}

TEST_F(InputSystemTest, everyPadButtonAndTriggerArrivesAsAKeyHeldUntilReleasedAndTheDeviceIsNoted) {
    // The south button is left out because it also presses the screen centre, which the loop
    // requires to stay free.
    const struct {
        SDL_GameControllerButton button;
        const char* name;
    } buttons[] = {{SDL_CONTROLLER_BUTTON_X, "PadWest"},          {SDL_CONTROLLER_BUTTON_Y, "PadNorth"},
                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "PadLB"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "PadRB"},
                   {SDL_CONTROLLER_BUTTON_START, "PadStart"},     {SDL_CONTROLLER_BUTTON_BACK, "PadBack"}};
    for (const auto& b : buttons) {
        // An ordinary key sets the device back to Keyboard in each round; otherwise the Gamepad
        // check would pass on what the button before had left.
        push(key(SDL_KEYDOWN, SDLK_g));
        frame();
        EXPECT_EQ(input.lastDevice, InputDevice::Keyboard);
        push(key(SDL_KEYUP, SDLK_g));
        push(padButton(SDL_CONTROLLERBUTTONDOWN, b.button));
        frame();
        EXPECT_TRUE(input.wasPressed(b.name)) << b.name;
        EXPECT_TRUE(input.isHeld(b.name)) << b.name;
        EXPECT_EQ(input.lastDevice, InputDevice::Gamepad) << b.name;
        EXPECT_FALSE(input.pointer(VirtualInput::gamepadPointer)) << "only the south button takes the centre";
        push(padButton(SDL_CONTROLLERBUTTONUP, b.button));
        frame();
        EXPECT_FALSE(input.isHeld(b.name)) << b.name;
    }
    // A trigger is an axis that has to act as a button: 20000 of 32767, about 0.61, counts as
    // down, a further pull to 26000 adds no second press, and 0 lets it go.
    push(padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000));
    frame();
    EXPECT_TRUE(input.wasPressed("PadRT"));
    push(padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 26000));  // pulled further: the same press
    frame();
    EXPECT_FALSE(input.wasPressed("PadRT"));
    EXPECT_TRUE(input.isHeld("PadRT"));
    push(padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    frame();
    EXPECT_FALSE(input.isHeld("PadRT"));
}

TEST_F(InputSystemTest, theEKeyTakesWhatIsAtTheScreenCentreAndRumblesAreHandedToThePadsOnce) {
    push(key(SDL_KEYDOWN, SDLK_e));
    frame();
    ASSERT_TRUE(input.pointer(VirtualInput::gamepadPointer));
    push(key(SDL_KEYUP, SDLK_e));
    frame();
    EXPECT_TRUE(input.pointer(VirtualInput::gamepadPointer)->released);
    input.rumbles.push_back({0.8f, 0.5f});
    frame();
    EXPECT_TRUE(input.rumbles.empty()) << "played (on no pad here) and not again";
}

TEST_F(InputSystemTest, escapeFreesTheMouseAClickTakesItAndClosingQuits) {
    input.lockCursorOnClick = true;
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    frame();
    EXPECT_TRUE(input.cursorLocked);
    // While the cursor is locked, Escape gives it back and must not quit; the quit request has to
    // wait for SDL_QUIT.
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    frame();
    EXPECT_FALSE(input.cursorLocked);
    EXPECT_FALSE(engine.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    frame();
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
} // namespace eng
