/*
 * Builds draw lists from widgets and checks them in two ways: by reading the quads directly, and
 * by painting them on a software canvas and counting lit pixels. Building a list also lays the
 * widgets out, so rectangles and text layouts can be read right after it without running a frame.
 * Component starts and onGui need a frame, so the label test runs one first. At 1280 x 720 a
 * reference pixel equals a window pixel, which lets the tests compare pixel counts with widget
 * sizes.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ViewSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "SampleTexts.h"
#include "SoftwareCanvas.h"
#include "UiFixture.h"
#include "support/LogCapture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using eng::ui::Image;
using eng::ui::Rect;

class WidgetDrawing : public test::UiFixture {
protected:
    // Each call builds the list anew and paints on a fresh black canvas, so changes made to
    // widgets since the last call show and old ink does not.
    test::SoftwareCanvas paint() {
        test::SoftwareCanvas out(1280, 720);
        out.draw(canvasSystem->buildDrawList({1280.0f, 720.0f}));
        return out;
    }
};

TEST(ImageFill, ShowsTheShareOfTheRectangleFromItsOrigin) {
    const Rect r{{100.0f, 100.0f}, {300.0f, 200.0f}};  // 200 x 100, y down
    // The expected rectangle is in window pixels and the uv range is the matching part of the
    // picture, so that a partly filled image is cut off and not squeezed.
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        float amount;
        Rect shown;
        glm::vec2 uvMin, uvMax;
    };
    // A quarter of the 200 pixels is 50: from the left this shows x 100 to 150 with u 0 to 0.25,
    // from the right x 250 to 300 with u 0.75 to 1. As y points down, filling from the bottom
    // keeps the larger y and v. Amounts are limited to 0 to 1, so 7 shows everything and -1 leaves
    // a rectangle of no width.
    const Case cases[] = {
        {"from the left", Image::FillMethod::Horizontal, 0, 0.25f, {{100, 100}, {150, 200}}, {0, 0}, {0.25f, 1}},
        {"from the right", Image::FillMethod::Horizontal, 1, 0.25f, {{250, 100}, {300, 200}}, {0.75f, 0}, {1, 1}},
        {"from the bottom", Image::FillMethod::Vertical, 0, 0.5f, {{100, 150}, {300, 200}}, {0, 0.5f}, {1, 1}},
        {"from the top", Image::FillMethod::Vertical, 1, 0.5f, {{100, 100}, {300, 150}}, {0, 0}, {1, 0.5f}},
        {"beyond full", Image::FillMethod::Horizontal, 0, 7.0f, r, {0, 0}, {1, 1}},
        {"below empty", Image::FillMethod::Horizontal, 0, -1.0f, {{100, 100}, {100, 200}}, {0, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        const auto q = Image::filledPart(r, c.method, c.origin, c.amount);
        EXPECT_EQ((Rect{q.min, q.max}), c.shown) << c.what;
        EXPECT_EQ(q.uvMin, c.uvMin) << c.what;
        EXPECT_EQ(q.uvMax, c.uvMax) << c.what;
    }
}

TEST_F(WidgetDrawing, CoversHalfTheRectangleAtFillAmountOneHalf) {
    auto& bar = widget("fillImage", {100.0f, 100.0f}, {400.0f, 50.0f});
    auto& image = bar.addComponent<Image>();
    image.fillAmount = 0.5f;
    const auto painted = paint();
    // Read after paint(), which has just laid the widget out.
    const Rect r = bar.getComponent<eng::ui::RectTransform>()->screenRect();
    const int x0 = static_cast<int>(r.min.x), y0 = static_cast<int>(r.min.y);
    const int x1 = static_cast<int>(r.max.x), y1 = static_cast<int>(r.max.y);
    EXPECT_EQ(painted.litPixels(x0, y0, x1, y1), 200 * 50);
    EXPECT_EQ(painted.litPixels(x0, y0, x0 + 200, y1), 200 * 50);
    // The three equal counts together place the ink: all of it lies in the left 200 columns, with
    // none in the right half or elsewhere on the canvas.
    EXPECT_EQ(painted.litPixels(), 200 * 50);
}

TEST_F(WidgetDrawing, MultipliesColoursByTheGroupsAlphaAndSkipsInvisibleGraphics) {
    auto& panel = widget("Panel", {0.0f, 0.0f}, {100.0f, 100.0f});
    panel.addComponent<Image>().color = {1.0f, 0.0f, 0.0f, 0.8f};
    panel.addComponent<eng::ui::CanvasGroup>().setAlpha(0.5f);
    auto& list = canvasSystem->buildDrawList({1280.0f, 720.0f});
    ASSERT_EQ(list.quads.size(), 1u);
    // The image's own alpha of 0.8 times the group's 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.4f);
    panel.getComponent<eng::ui::CanvasGroup>()->setAlpha(0.0f);
    // At alpha zero the graphic adds no quad at all, instead of a transparent one.
    EXPECT_TRUE(canvasSystem->buildDrawList({1280.0f, 720.0f}).quads.empty());
}

TEST_F(WidgetDrawing, PutsTheGlyphsOfEveryLanguageInsideTheTextRectangle) {
    auto& box = widget("infoboxText", {100.0f, 200.0f}, {800.0f, 300.0f});
    auto& text = box.addComponent<eng::ui::Text>();
    text.fontSize = 30;
    text.alignment = eng::ui::TextAnchor::MiddleCenter;
    // One frame is enough to fix the rectangle for all samples, since changing the text does not
    // resize the box.
    const Rect r = [&] {
        idle();
        return box.getComponent<eng::ui::RectTransform>()->screenRect();
    }();
    for (const auto& sample : test::languageSamples()) {
        text.text = sample.text;
        const auto painted = paint();
        const int inside = painted.litPixels(static_cast<int>(r.min.x), static_cast<int>(r.min.y),
                                             static_cast<int>(r.max.x), static_cast<int>(r.max.y));
        EXPECT_GT(inside, 1000) << sample.language;
        // The count over the whole canvas equals the count inside only when no lit pixel lies
        // outside.
        EXPECT_EQ(painted.litPixels(), inside) << sample.language << ": ink outside the rectangle";
        EXPECT_EQ(text.lastLayout().missingGlyphs, 0) << sample.language;
        // Requires each sample to break into several lines, so the check also covers text that
        // fills some of the box's height.
        EXPECT_GT(text.lastLayout().lines, 1) << sample.language;
    }
}

TEST_F(WidgetDrawing, ScalesTextWithTheCanvas) {
    auto& box = widget("Label", {0.0f, 0.0f}, {600.0f, 100.0f});
    auto& text = box.addComponent<eng::ui::Text>();
    text.text = "MAIN MENU";
    text.fontSize = 20;
    canvasSystem->buildDrawList({1280.0f, 720.0f});
    const float small = text.lastLayout().size.y;
    canvasSystem->buildDrawList({2560.0f, 1440.0f});
    // The screen is twice the reference size in both directions, so the text doubles. Two pixels
    // are allowed for rounding.
    EXPECT_NEAR(text.lastLayout().size.y, 2.0f * small, 2.0f);
}

TEST_F(WidgetDrawing, ScalesTextByThePlayersTextSizeAndNothingElse) {
    auto& box = widget("Label", {0.0f, 0.0f}, {600.0f, 100.0f});
    auto& text = box.addComponent<eng::ui::Text>();
    text.text = "MAIN MENU";
    text.fontSize = 20;
    auto& picture = widget("Picture", {0.0f, 200.0f}, {100.0f, 100.0f});
    picture.addComponent<Image>();
    canvasSystem->buildDrawList({1280.0f, 720.0f});
    const float normal = text.lastLayout().size.y;
    // Copied by value, because the next build lays everything out again.
    const eng::ui::Rect box0 = canvasSystem->layout().find(picture)->screen;
    // The service is added only after the first measurement, which makes that one the size without
    // any player setting.
    auto& view = engine->addService<eng::ViewSettings>(std::make_unique<eng::ViewSettings>());
    view.textScale = 1.3f;
    canvasSystem->buildDrawList({1280.0f, 720.0f});
    // A font size of 20 is laid out as if it were 26, while the component's own value must not
    // change.
    EXPECT_NEAR(text.lastLayout().size.y, 1.3f * normal, 2.0f);
    EXPECT_EQ(text.fontSize, 20) << "the scene's value stays";
    EXPECT_EQ(canvasSystem->layout().find(picture)->screen.size(), box0.size()) << "the rest keeps its size";
}

TEST_F(WidgetDrawing, DrawsSpritesAndFallsBackToPlainColourForMissingFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "ui-sprite-test";
    std::filesystem::create_directories(dir);
    const auto png = dir / "red.png";
    // Four opaque red pixels, four bytes each; the last argument of the write call is the row
    // stride, 2 x 4 = 8 bytes.
    const unsigned char red[4 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    ASSERT_NE(stbi_write_png(png.c_str(), 2, 2, 4, red, 8), 0);

    auto& icon = widget("Icon", {0.0f, 0.0f}, {50.0f, 50.0f});
    icon.addComponent<Image>().sprite = png.string();
    auto& broken = widget("Broken", {100.0f, 0.0f}, {50.0f, 50.0f});
    broken.addComponent<Image>().sprite = (dir / "missing.png").string();

    testing_support::LogCapture log;
    // Built twice on purpose: the single log line expected below shows that a missing file is
    // reported once and not at every build.
    canvasSystem->buildDrawList({1280.0f, 720.0f});
    const auto& list = canvasSystem->buildDrawList({1280.0f, 720.0f});

    ASSERT_EQ(list.quads.size(), 2u);
    ASSERT_TRUE(list.quads[0].bitmap);
    EXPECT_EQ(list.quads[0].bitmap->width, 2);
    EXPECT_EQ(list.quads[0].bitmap->pixels[0], 255);
    // The broken image still has its quad, only without a bitmap, so it is painted in its plain
    // colour.
    EXPECT_FALSE(list.quads[1].bitmap);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("missing.png"), std::string::npos);
    std::filesystem::remove_all(dir);
}

/// Draws the frame-rate style label of the tests.
class LabelDrawer : public eng::Component {
public:
    // Counts the calls, so that the test can tell one per frame from one per build.
    int draws = 0;
    void onGui() override {
        ++draws;
        eng::ui::Gui::label(Rect::xywh(10, 10, 400, 100), "FPS Min:60 Max:61", glm::vec4(1.0f), 30);
    }
};

TEST_F(WidgetDrawing, DrawsOnGuiLabelsOnceAFrameOverTheWidgets) {
    // An opaque widget over the whole screen would hide the label if the label were drawn first.
    widget("Back", {0.0f, 0.0f}, {1280.0f, 720.0f}).addComponent<Image>().color = {0, 0, 1, 1};
    auto& drawer = engine->createObject("FPS").addComponent<LabelDrawer>();
    idle();  // start runs before the first onGui
    const auto painted = paint();
    paint();  // a second draw in the same frame, as for a screenshot
    EXPECT_EQ(drawer.draws, 1);
    EXPECT_GT(painted.litPixels(10, 10, 410, 110, 0.0f), 0);
    const auto& list = canvasSystem->drawList();
    ASSERT_GT(list.quads.size(), 1u);
    EXPECT_EQ(list.quads.front().bitmap, nullptr);        // the widget first
    EXPECT_EQ(list.quads.back().bitmap->channels, 1);     // glyphs on top
    // The label starts at x = 10, with one pixel allowed for a glyph reaching left of the pen; its
    // rectangle ends at y = 10 + 100.
    EXPECT_GE(list.quads.back().min.x, 9.0f);
    EXPECT_LE(list.quads.back().max.y, 110.0f);

    eng::ui::Gui::label(Rect::xywh(0, 0, 100, 100), "outside", glm::vec4(1.0f), 20);
    EXPECT_EQ(canvasSystem->drawList().quads.size(), list.quads.size());
}

} // namespace
