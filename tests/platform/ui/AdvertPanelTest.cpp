/*
 * Checks the panel that covers the screen while an advert plays, using pointer input sent through
 * the UI fixture and the simulated advert service underneath. A full press and release on the
 * close button ends the advert, and other input stops at the panel. The last test examines the
 * draw list and the painted pixels.
 */
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "platform/services/SimulatedAdverts.h"
#include "platform/ui/AdvertPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextEngine.h"
#include "SoftwareCanvas.h"
#include "UiFixture.h"

namespace {

using eng::ui::AdvertPanel;

// Puts a button over the whole 1280 by 720 screen beneath the panel, so a tap that slips past the
// panel shows up in clicks.
class AdvertPanelTest : public test::UiFixture {
protected:
    AdvertPanelTest() {
        // The engine owns the service and adverts merely points to it. The downcast is valid
        // because the object registered under the interface is the SimulatedAdverts made here.
        adverts = &static_cast<eng::SimulatedAdverts&>(engine->addService<eng::IAdverts>(
            std::make_unique<eng::SimulatedAdverts>(eng::SimulatedAdverts::Mode::Ready)));
        auto& o = widget("Button", {0.0f, 0.0f}, {1280.0f, 720.0f});
        o.addComponent<eng::ui::Image>();
        o.addComponent<eng::ui::Button>().onClick.addListener([this] { ++clicks; });
    }
    const glm::vec2 closeButton = AdvertPanel::closeButton({1280.0f, 720.0f}).center();
    eng::SimulatedAdverts* adverts = nullptr;
    int clicks = 0;
};

TEST_F(AdvertPanelTest, ReportsARewardedVideoClosedBeforeItsEndAsNotEarned) {
    std::optional<bool> earned;
    ASSERT_TRUE(adverts->showRewarded([&](bool e) { earned = e; }));
    press(closeButton);
    // Pressing alone must not close the video; the release over the button does.
    EXPECT_FALSE(earned.has_value());
    release(closeButton);
    ASSERT_TRUE(earned.has_value());
    EXPECT_FALSE(*earned);
    EXPECT_FALSE(adverts->isShowing());
}

TEST_F(AdvertPanelTest, ClosesAnInterstitialOnlyByAClickOnItsCloseButton) {
    int closed = 0;
    ASSERT_TRUE(adverts->showInterstitial([&] { ++closed; }));
    tap({200.0f, 600.0f});
    press(closeButton);
    release({200.0f, 600.0f});  // slid off the button
    EXPECT_EQ(closed, 0);
    tap(closeButton);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdvertPanelTest, KeepsThePointerFromTheWidgetsAndTheWorldWhileAVideoShows) {
    idle();
    adverts->showRewarded([](bool) {});
    tap({640.0f, 360.0f});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(input->overWidget({5.0f, 5.0f}));
    adverts->close();
    tap({640.0f, 360.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdvertPanelTest, CoversTheScreenWithTheCountdownAndTheCloseButton) {
    adverts->showRewarded([](bool) {});
    const auto& list = canvasSystem->buildDrawList({1280.0f, 720.0f});
    test::SoftwareCanvas painted(1280, 720);
    painted.draw(list);
    // Looks for one quad that spans the screen exactly, is nearly opaque and is almost black,
    // whatever its place in the list.
    const auto cover = std::find_if(list.quads.begin(), list.quads.end(), [](const auto& q) {
        return q.min == glm::vec2(0.0f) && q.max == glm::vec2(1280.0f, 720.0f) && q.color.a > 0.9f && q.color.r < 0.1f;
    });
    EXPECT_NE(cover, list.quads.end());
    // Asking for a minimum of lit pixels proves that text was painted without tying the test to
    // exact glyph shapes.
    EXPECT_GT(painted.litPixels(0, 360, 1280, 400, 0.5f), 100);  // "Reward in 5 s"
    const auto button = AdvertPanel::closeButton({1280.0f, 720.0f});
    EXPECT_GT(painted.litPixels(static_cast<int>(button.min.x), static_cast<int>(button.min.y),
                                static_cast<int>(button.max.x), static_cast<int>(button.max.y), 0.5f),
              50);
    // Lit pixels could also come from placeholder shapes, so each line is laid out to confirm that
    // the font has its glyphs, including the cross U+2715.
    for (const char* line : {"Rewarded video", "Advertisement", "Reward in 5 s", "\u2715"})
        EXPECT_EQ(eng::ui::TextEngine::shared().layout(line, {}, {0.0f, 0.0f}).missingGlyphs, 0) << line;
}

} // namespace
