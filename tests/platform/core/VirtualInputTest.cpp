/*
 * Drives a VirtualInput directly, with no window or engine, and checks the state that its pointer,
 * key and stick calls leave behind. beginFrame() marks the frame border: press edges, deltas,
 * joystick and look drag go and a released pointer drops out, while held keys and the queued
 * worldEvents stay. Tests that count worldEvents over several presses therefore empty the list
 * themselves.
 */
#include "platform/core/VirtualInput.h"
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace eng {
namespace {

TEST(VirtualInput, aPointerIsPressedInItsFirstFrameHeldThenReleasedAndThenGone) {
    VirtualInput in;
    in.beginFrame();
    in.pointerDown(3, {10, 10});
    in.pointerMove(3, {12, 15});
    const PointerState* p = in.pointer(3);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->pressed && p->held && !p->released);
    EXPECT_EQ(p->delta, glm::vec2(2, 5));
    EXPECT_EQ(p->pressPosition, glm::vec2(10, 10));

    in.beginFrame();
    p = in.pointer(3);
    ASSERT_TRUE(p);
    EXPECT_TRUE(!p->pressed && p->held);
    EXPECT_EQ(p->delta, glm::vec2(0, 0));
    // The release is read through the p fetched before it, so pointerUp() has to change the entry
    // in place. The next beginFrame() drops that entry, which is why the pointer is looked up anew
    // after it.
    in.pointerUp(3, {20, 15});
    EXPECT_TRUE(p->released && !p->held);
    EXPECT_EQ(p->position, glm::vec2(20, 15));

    in.beginFrame();
    EXPECT_FALSE(in.pointer(3));
}

// With no beginFrame() between the two calls, both edges have to stay readable: code that looks
// once a frame would otherwise miss a quick tap.
TEST(VirtualInput, aTapWithinOneFrameIsBothPressedAndReleased) {
    VirtualInput in;
    in.pointerDown(0, {5, 5});
    in.pointerUp(0, {5, 5});
    const PointerState* p = in.pointer(0);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->pressed && p->released && !p->held);
    ASSERT_EQ(in.worldEvents.size(), 2u);
    EXPECT_TRUE(in.worldEvents[0].down);
    EXPECT_FALSE(in.worldEvents[1].down);
}

TEST(VirtualInput, movesAndReleasesOfPointersThatAreNotDownAreIgnored) {
    VirtualInput in;
    in.pointerMove(1, {3, 3});
    in.pointerUp(1, {3, 3});
    EXPECT_FALSE(in.pointer(1));
    EXPECT_TRUE(in.worldEvents.empty());
}

TEST(VirtualInput, aFrameStartClearsWhatBelongedToTheFrameBefore) {
    VirtualInput in;
    in.joystick = {0.5f, 0.5f};
    in.lookDrag = {4, 4};
    in.keyPressed("W");
    in.pointerDown(0, {1, 1});
    EXPECT_TRUE(in.wasPressed("W"));
    in.beginFrame();
    EXPECT_EQ(in.joystick, glm::vec2(0.0f));
    EXPECT_EQ(in.lookDrag, glm::vec2(0.0f));
    EXPECT_FALSE(in.wasPressed("W"));
    EXPECT_EQ(in.worldEvents.size(), 1u);  // kept for the world picker
}

TEST(VirtualInput, theJoystickDirectionNeverExceedsLengthOne) {
    VirtualInput in;
    in.joystick = {1.0f, 1.0f};
    // (1, 1) is about 1.414 long and is scaled down to one; (0.3, -0.4) has length 0.5 and must
    // come back unscaled, hence the exact comparison.
    EXPECT_NEAR(glm::length(in.joystickDirection()), 1.0f, 1e-6f);
    in.joystick = {0.3f, -0.4f};
    EXPECT_EQ(in.joystickDirection(), glm::vec2(0.3f, -0.4f));
}

} // namespace
} // namespace eng

namespace eng {
namespace {

TEST(VirtualInputKeys, heldKeysWalkUntilTheyGoUpAndTheUseKeysPressTheScreenCentreOutsideMenus) {
    VirtualInput in;
    in.keyDown("W");
    in.keyDown("D");
    EXPECT_EQ(in.keyDirection(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(in.lastDevice, InputDevice::Keyboard);
    in.beginFrame();
    EXPECT_TRUE(in.isHeld("W")) << "held keys outlast the frame";
    in.keyUp("D");
    EXPECT_EQ(in.keyDirection(), glm::vec2(0.0f, 1.0f));

    for (const char* use : {"E", "PadSouth"}) {
        in.beginFrame();
        // worldEvents outlasts beginFrame(), so without this clear the second key would find four
        // events instead of its own down and up.
        in.worldEvents.clear();
        in.keyDown(use);
        const PointerState* centre = in.pointer(VirtualInput::gamepadPointer);
        ASSERT_TRUE(centre) << use;
        EXPECT_EQ(centre->position, in.screenSize * 0.5f);
        in.keyUp(use);
        EXPECT_EQ(in.worldEvents.size(), 2u) << use;
    }
    EXPECT_EQ(in.lastDevice, InputDevice::Gamepad);

    in.beginFrame();
    in.worldEvents.clear();
    in.menuNavigation = true;
    in.keyDown("PadSouth");
    EXPECT_TRUE(in.wasPressed("PadSouth"));
    EXPECT_TRUE(in.worldEvents.empty()) << "in a menu the button presses the focus only";
}

TEST(VirtualInputKeys, theSticksWalkAndTurnBeyondTheirDeadZoneTheRightOneByTheGamepadsTuning) {
    VirtualInput in;
    in.look.gamepad = 0.5f;
    in.look.invertY = true;
    // Both deflections, about 0.141 and 0.15 long, lie inside the dead zone and must yield exactly
    // zero.
    in.leftStick({0.1f, 0.1f});
    in.rightStick({0.0f, 0.15f}, 0.1f);
    EXPECT_EQ(in.joystick, glm::vec2(0.0f));
    EXPECT_EQ(in.lookDrag, glm::vec2(0.0f));
    EXPECT_EQ(in.lastDevice, InputDevice::Touch) << "a stick at rest is no use of the pad";
    in.leftStick({0.0f, 1.0f});
    in.rightStick({1.0f, 1.0f}, 0.1f);
    EXPECT_NEAR(in.joystick.y, 1.0f, 1e-5f);
    // The diagonal (1, 1) counts as length one, so each axis carries 1 / sqrt(2) of the speed,
    // times 0.1 s and the gamepad factor 0.5. invertY gives the y part its minus sign.
    const float full = VirtualInput::stickLookSpeed * 0.1f * 0.5f / std::sqrt(2.0f);
    EXPECT_NEAR(in.lookDrag.x, full, 1e-2f);
    EXPECT_NEAR(in.lookDrag.y, -full, 1e-2f);
    EXPECT_EQ(in.lastDevice, InputDevice::Gamepad);
}

TEST(VirtualInputKeys, thePointersNoteTheMouseOrTheTouchAsTheDeviceUsedLast) {
    VirtualInput in;
    // The key comes first so that both checks see a change of device: Keyboard to Mouse, then
    // Mouse to Touch, which is also the value a new VirtualInput starts with.
    in.keyDown("G");
    in.pointerDown(VirtualInput::mousePointer, {1, 1});
    EXPECT_EQ(in.lastDevice, InputDevice::Mouse);
    in.pointerDown(2, {1, 1});
    EXPECT_EQ(in.lastDevice, InputDevice::Touch);
}

} // namespace
} // namespace eng
