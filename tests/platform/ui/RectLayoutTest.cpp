/*
 * Checks the pure layout arithmetic against results worked out by hand, with no engine or window.
 * It covers placing a child in its parent, scaling a reference layout to a screen, and turning
 * layout rectangles into window rows. Layout y grows upwards until the last step flips it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/ui/RectLayout.h"

namespace {

using eng::ui::Rect;
using eng::ui::RectPlacement;

// Compares the edges with a small tolerance for rounding; what names the failing case in a table.
void expectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

TEST(RectLayout, PlacesAChildByAnchorsPivotPositionAndSize) {
    const Rect parent{{100.0f, 50.0f}, {500.0f, 250.0f}};  // 400 x 200
    struct Case {
        const char* what;
        RectPlacement placement;
        Rect expected;
    };
    // A placement lists lower anchor, upper anchor, pivot, position and size, where the size is
    // added to the span between the anchors. For the upper-right case the pivot lands at (500 -
    // 50, 250 - 50) = (450, 200), and a 60 x 60 box around it runs from (420, 170) to (480, 230).
    // In the stretched case the 400 x 200 span loses 20 each way and becomes 380 x 180.
    const Case cases[] = {
        {"centred, fixed size", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 40.0f}},
         {{250.0f, 130.0f}, {350.0f, 170.0f}}},
        {"centred, moved by its position", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, -20.0f}, {100.0f, 40.0f}},
         {{260.0f, 110.0f}, {360.0f, 150.0f}}},
        {"lower-left corner with a corner pivot", {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {20.0f, 30.0f}, {64.0f, 64.0f}},
         {{120.0f, 80.0f}, {184.0f, 144.0f}}},
        {"upper-right corner with a centre pivot", {{1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-50.0f, -50.0f}, {60.0f, 60.0f}},
         {{420.0f, 170.0f}, {480.0f, 230.0f}}},
        {"stretched with a margin of 10", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-20.0f, -20.0f}},
         {{110.0f, 60.0f}, {490.0f, 240.0f}}},
        {"stretched across, 30 high at the bottom", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 30.0f}},
         {{100.0f, 50.0f}, {500.0f, 80.0f}}},
    };
    for (const Case& c : cases) expectRect(eng::ui::placeInParent(parent, c.placement), c.expected, c.what);
}

TEST(RectLayout, ScalesTheReferenceLayoutToTheScreen) {
    const glm::vec2 reference{1280.0f, 720.0f};
    EXPECT_FLOAT_EQ(eng::ui::canvasScale({1280.0f, 720.0f}, reference, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(eng::ui::canvasScale({2560.0f, 1440.0f}, reference, 0.5f), 2.0f);
    // A squarer screen: width match keeps the width, height match the height, half-way the
    // geometric mean of the two.
    EXPECT_FLOAT_EQ(eng::ui::canvasScale({1280.0f, 1024.0f}, reference, 0.0f), 1.0f);
    EXPECT_NEAR(eng::ui::canvasScale({1280.0f, 1024.0f}, reference, 1.0f), 1024.0f / 720.0f, 1e-5f);
    // The width ratio is 1 and the height ratio 1.422, so half-way gives their geometric mean,
    // about 1.193.
    EXPECT_NEAR(eng::ui::canvasScale({1280.0f, 1024.0f}, reference, 0.5f), std::sqrt(1024.0f / 720.0f), 1e-5f);
    EXPECT_FLOAT_EQ(eng::ui::canvasScale({0.0f, 0.0f}, reference, 0.5f), 1.0f);
}

TEST(RectLayout, ExpandFitsTheWholeReferenceLayoutOnScreensOfEveryAspect) {
    const glm::vec2 reference{1280.0f, 720.0f};
    using eng::ui::ScreenMatchMode;
    struct Case {
        const char* what;
        glm::vec2 screen;
        float scale;
    };
    // Expand takes the smaller of the two ratios. For 2520 x 1080 they are 1.97 and 1.5, so the
    // height decides; for 720 x 1280 they are 0.5625 and 1.78, so the width does. An empty screen
    // gives 1 and not 0.
    const Case cases[] = {
        {"16:9 at the reference", {1280.0f, 720.0f}, 1.0f},
        {"21:9 landscape follows the height", {2520.0f, 1080.0f}, 1.5f},
        {"9:16 portrait follows the width", {720.0f, 1280.0f}, 0.5625f},
        {"9:21 portrait follows the width", {1080.0f, 2520.0f}, 0.84375f},
        {"no screen yet", {0.0f, 0.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        const float scale = eng::ui::canvasScale(c.screen, reference, ScreenMatchMode::Expand, 0.5f);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.what;
        // An empty screen cannot hold the layout at scale 1, so the fit is checked only for real
        // sizes.
        if (c.screen.x > 0.0f) {
            EXPECT_LE(reference.x * scale, c.screen.x + 1e-3f) << c.what;
            EXPECT_LE(reference.y * scale, c.screen.y + 1e-3f) << c.what;
        }
    }
    // The blend mode keeps its own answer.
    EXPECT_FLOAT_EQ(eng::ui::canvasScale({720.0f, 1280.0f}, reference, ScreenMatchMode::MatchWidthOrHeight, 0.5f), 1.0f);
}

TEST(RectLayout, ScalesAboutThePivotAndFlipsIntoWindowRows) {
    const eng::ui::Affine2 toWindow{{2.0f, -2.0f}, {0.0f, 720.0f}};
    // Window y is 720 - 2y, so the bottom edge 0 becomes 720 and the top edge 50 becomes 620. The
    // flip swaps the edges, and the result must still have its smaller y in min.
    expectRect(toWindow.apply(Rect{{0.0f, 0.0f}, {100.0f, 50.0f}}), {{0.0f, 620.0f}, {200.0f, 720.0f}}, "flip");
    const auto half = toWindow.scaledAbout({50.0f, 25.0f}, {0.5f, 0.5f});
    // The rectangle's centre (50, 25) maps to (100, 670) and stays there, while the 200 x 100
    // window rectangle shrinks to 100 x 50 around it.
    expectRect(half.apply(Rect{{0.0f, 0.0f}, {100.0f, 50.0f}}), {{50.0f, 645.0f}, {150.0f, 695.0f}}, "half about centre");
}

} // namespace
