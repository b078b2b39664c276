/*
 * Places nested widgets, runs a frame and compares the resulting window rectangles and alphas with
 * values worked out by hand. Widgets are given in reference pixels with y up, while results are in
 * window pixels with y down, so each expected rectangle is flipped as well as scaled.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "UiFixture.h"

namespace {

using eng::ui::Rect;

class WidgetLayout : public test::UiFixture {};

TEST_F(WidgetLayout, GivesEachWidgetItsWindowRectangleAndKeepsTheLayoutOnOtherScreens) {
    auto& panel = widget("Panel", {100.0f, 100.0f}, {400.0f, 200.0f});
    auto& icon = widget("Icon", {10.0f, 20.0f}, {50.0f, 50.0f}, &panel);
    idle();
    // The panel spans y 100 to 300 from the bottom, which is 720 - 300 = 420 to 620 from the top.
    // The icon adds its parent's corner: x is 100 + 10, and its y of 120 to 170 becomes 550 to
    // 600.
    EXPECT_EQ(panel.getComponent<eng::ui::RectTransform>()->screenRect(), (Rect{{100.0f, 420.0f}, {500.0f, 620.0f}}));
    EXPECT_EQ(icon.getComponent<eng::ui::RectTransform>()->screenRect(), (Rect{{110.0f, 550.0f}, {160.0f, 600.0f}}));

    input->screenSize = {2560.0f, 1440.0f};
    idle();
    EXPECT_EQ(icon.getComponent<eng::ui::RectTransform>()->screenRect(), (Rect{{220.0f, 1100.0f}, {320.0f, 1200.0f}}));
    // Only the window rectangle doubles with the screen; the widget's own size stays in reference
    // pixels.
    EXPECT_EQ(icon.getComponent<eng::ui::RectTransform>()->size(), glm::vec2(50.0f));
}

TEST_F(WidgetLayout, ScalesChildrenWithTheirParentAboutItsPivot) {
    auto& panel = widget("Panel", {100.0f, 100.0f}, {400.0f, 200.0f});
    auto& icon = widget("Icon", {0.0f, 0.0f}, {100.0f, 100.0f}, &panel);
    panel.transform().localScale = {0.5f, 0.5f, 1.0f};  // pivot at the lower-left corner
    idle();
    EXPECT_EQ(panel.getComponent<eng::ui::RectTransform>()->screenRect(), (Rect{{100.0f, 520.0f}, {300.0f, 620.0f}}));
    // At half scale the icon's 100 pixels become 50, and the shared lower-left corner at (100,
    // 620) stays put.
    EXPECT_EQ(icon.getComponent<eng::ui::RectTransform>()->screenRect(), (Rect{{100.0f, 570.0f}, {150.0f, 620.0f}}));
}

TEST_F(WidgetLayout, LeavesHiddenBranchesOutAndMultipliesGroupAlpha) {
    auto& panel = widget("Panel", {0.0f, 0.0f}, {100.0f, 100.0f});
    auto& child = widget("Child", {0.0f, 0.0f}, {10.0f, 10.0f}, &panel);
    auto& outer = panel.addComponent<eng::ui::CanvasGroup>();
    auto& inner = child.addComponent<eng::ui::CanvasGroup>();
    outer.setAlpha(0.5f);
    inner.setAlpha(-3.0f);
    // The setter limits the value, so a negative alpha reads back as zero at once.
    EXPECT_EQ(inner.alpha(), 0.0f);
    inner.setAlpha(0.5f);
    idle();
    const auto* node = canvasSystem->layout().find(child);
    ASSERT_NE(node, nullptr);
    // Alphas multiply down the tree: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(node->alpha, 0.25f);

    panel.setActive(false);
    idle();
    // Hiding the parent removes the child's node as well, so find() can return null for an object
    // that still exists.
    EXPECT_EQ(canvasSystem->layout().find(child), nullptr);
}

} // namespace
