/*
 * Checks how a button turns pointer input into clicks, through the fixture's simulated pointer and
 * through direct calls to click. A click needs a press and a release that both land on the button,
 * and an interactable, active button with no locked group above it. The last test reads the
 * button's colour from the draw list.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "UiFixture.h"

namespace {

// The button spans x 100 to 200 and y 100 to 160, so inside is its centre and outside is well
// clear of it; screenPoint converts both to pointer coordinates.
class ButtonTest : public test::UiFixture {
protected:
    ButtonTest() {
        auto& o = widget("IcoDropDown", {100.0f, 100.0f}, {100.0f, 60.0f});
        o.addComponent<eng::ui::Image>();
        button = &o.addComponent<eng::ui::Button>();
        button->onClick.addListener([this] { ++clicks; });
    }
    const glm::vec2 inside = screenPoint({150.0f, 130.0f});
    const glm::vec2 outside = screenPoint({400.0f, 400.0f});
    eng::ui::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, FiresItsListenersOnceForAPressAndReleaseOverIt) {
    press(inside);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->isPressed());
    idle();
    release(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    idle();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClicksOnATapWithinOneFrame) {
    // Both events arrive before the frame runs, so a button that looked just at the pointer's
    // current state would miss the tap.
    input->beginFrame();
    input->pointerDown(0, inside);
    input->pointerUp(0, inside);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DoesNotClickWhenThePointerSlidesOffOrCameFromElsewhere) {
    press(inside);
    moveTo(outside);
    EXPECT_FALSE(button->isPressed());
    release(outside);
    // The second gesture is the reverse: it starts elsewhere and ends on the button.
    press(outside);
    moveTo(inside);
    release(inside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, IgnoresClicksWhileNotInteractableHiddenOrInALockedGroup) {
    button->interactable = false;
    tap(inside);
    EXPECT_FALSE(button->click());
    button->interactable = true;

    // The group sits on the canvas, so its lock has to reach the button from an ancestor.
    auto& group = canvas->addComponent<eng::ui::CanvasGroup>();
    group.interactable = false;
    tap(inside);
    EXPECT_FALSE(button->click());
    group.interactable = true;

    button->gameObject().setActive(false);
    EXPECT_FALSE(button->click());
    EXPECT_EQ(clicks, 0);

    button->gameObject().setActive(true);
    EXPECT_TRUE(button->click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, RunsListenersAddedOrRemovedDuringAClickFromTheNextClick) {
    // During the first click the original listener adds 1, then this one swaps the list, and the
    // new listener must wait, leaving 1. The second click runs the new listener alone: 1 + 10 =
    // 11.
    button->onClick.addListener([this] {
        button->onClick.removeAllListeners();
        button->onClick.addListener([this] { clicks += 10; });
    });
    button->click();
    EXPECT_EQ(clicks, 1);
    button->click();
    EXPECT_EQ(clicks, 11);
}

TEST_F(ButtonTest, ShowsItsPressedLookWhileHeld) {
    const auto normal = canvasSystem->buildDrawList({1280.0f, 720.0f}).quads.at(0).color;
    press(inside);
    const auto held = canvasSystem->buildDrawList({1280.0f, 720.0f}).quads.at(0).color;
    EXPECT_LT(held.r, normal.r);
    release(inside);
    button->interactable = false;
    // Disabled shows as a lower alpha, while pressed shows as a darker red channel.
    EXPECT_LT(canvasSystem->buildDrawList({1280.0f, 720.0f}).quads.at(0).color.a, normal.a);
}

} // namespace
