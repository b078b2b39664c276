/*
 * Runs a whole engine with the scene "view" in a hidden 160 by 120 window and judges the drawing
 * by single pixels of captured images. SetUp opens the window, hands it to the render system,
 * hands that to the engine and then loads the scene. The tests change components or settings,
 * capture again and compare the centre or a chosen pixel, so they lean on where the scene puts its
 * red box, triangle, sign and cameras. Screenshots are the exception: they need engine->frame() to
 * run.
 */
#include "platform/render/RenderSystem.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/ViewSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/Require.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace eng {
namespace {

constexpr glm::ivec2 size{160, 120};
const glm::u8vec4 blue{0, 0, 255, 255};

// Lit colours, allowing for a highlight.
bool isRed(glm::u8vec4 c) { return c.r > 120 && c.g < c.r / 2 && c.b < c.r / 2; }
// Green must be over twice red and blue: 60, 200, 60 passes, 110, 200, 60 does not, as 110 is not
// under 100.
bool isGreen(glm::u8vec4 c) { return c.g > 120 && c.r < c.g / 2 && c.b < c.g / 2; }

/// A windowed engine drawing the fixture scene "view" into a small hidden window.
class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineConfig config = test::fixtureConfig("render");
        config.assetRoot = assets.path();
        config.headless = false;
        config.width = size.x;
        config.height = size.y;
        engine = std::make_unique<Engine>(config);
        Window::Options options;
        options.width = size.x;
        options.height = size.y;
        options.hidden = true;
        options.allowOffscreen = true;
        std::string error;
        std::unique_ptr<Window> window = Window::open(options, error);
        if (!window) return ::test::noDisplay("no GL context: " + error);
        std::unique_ptr<RenderSystem> created = RenderSystem::create(*engine, std::move(window), error);
        ASSERT_TRUE(created) << error;
        // The engine takes ownership here, so render is a borrowed pointer that is good as long as
        // the engine keeps the subsystem.
        render = &engine->addSubsystem(std::move(created));
        ASSERT_TRUE(engine->loadSceneNow("view"));
    }

    template <class C>
    C& component(const char* object) {
        return ::test::require<C>(::test::require(*engine, object), "such component");
    }

    // Captures anew on each call, so a change made between two calls shows without
    // engine->frame().
    glm::u8vec4 centre() { return render->capture().at(size.x / 2, size.y / 2); }

    // Stands before engine because members are destroyed in reverse order: the folder outlives the
    // engine that has it as asset root.
    testing_support::TempFolder assets;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
};

TEST_F(RenderSystemTest, aLitRedBoxAtTheScreenCentreIsRed) {
    Image image = render->capture();
    ASSERT_EQ(image.width, size.x);
    EXPECT_TRUE(isRed(image.at(size.x / 2, size.y / 2 - 5)));
    EXPECT_EQ(image.at(3, size.y - 3), blue);  // the scene's background
}

TEST_F(RenderSystemTest, theBrightnessSettingLiftsDarkSurfacesAndLeavesBlackBlack) {
    ViewSettings& view = engine->addService<ViewSettings>(std::make_unique<ViewSettings>());
    // With no ambient light the sun alone lights the box, so switching it off later must give pure
    // black.
    render->environment().ambient = glm::vec3(0.0f);
    Light& sun = component<Light>("Sun");
    sun.intensity *= 0.05f;  // a dim room
    const int dark = centre().r;
    view.brightness = 2.0f;
    const int lifted = centre().r;
    ASSERT_GT(dark, 5);
    // brighten() works on 0 to 1, so the pixel is divided by 255 going in and multiplied coming
    // out; 3 levels are left for rounding.
    EXPECT_NEAR(lifted, 255.0f * ViewSettings::brighten(dark / 255.0f, 2.0f), 3.0f);
    EXPECT_GT(lifted, dark * 3 / 2) << "readable";
    EXPECT_LT(lifted, 128) << "still dark";
    sun.setEnabled(false);
    EXPECT_EQ(centre(), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(RenderSystemTest, theDebugViewDrawsItsLinesOnlyWhenSwitchedOn) {
    component<MeshRenderer>("RedBox").setEnabled(false);
    // A line across the view, in front of the camera wherever it looks.
    GameObject* camera = engine->find("MainCamera");
    ASSERT_TRUE(camera);
    // The line runs 10 units to either side of a point on the view axis, so it crosses the centre
    // pixel.
    glm::vec3 ahead = camera->transform().position() + camera->transform().forward() * 5.0f;
    glm::vec3 side = camera->transform().right() * 10.0f;
    render->addDebugSource([&](std::vector<DebugLine>& out) { out.push_back({ahead - side, ahead + side, {0, 1, 0}}); });
    EXPECT_EQ(centre(), blue);
    render->setDebugView(true);
    EXPECT_TRUE(isGreen(centre()));
    render->setDebugView(false);
    EXPECT_EQ(centre(), blue);
}

TEST_F(RenderSystemTest, aSwitchedOffRendererLeavesTheBackground) {
    component<MeshRenderer>("RedBox").setEnabled(false);
    EXPECT_EQ(centre(), blue);
    component<MeshRenderer>("RedBox").setEnabled(true);
    EXPECT_TRUE(isRed(centre()));
    // The renderer is enabled again by now, so this shows that an inactive object hides it all the
    // same.
    engine->find("RedBox")->setActive(false);
    EXPECT_EQ(centre(), blue);
}

TEST_F(RenderSystemTest, theEnabledCameraOfHighestDepthDraws) {
    Camera& side = component<Camera>("SideCamera");
    side.setEnabled(true);
    EXPECT_TRUE(isGreen(centre()));
    EXPECT_EQ(render->capture().at(2, 2), glm::u8vec4(0, 0, 0, 255));  // its own clear colour
    // Switching off the object takes its camera out of the choice, though the component itself is
    // still enabled.
    engine->find("SideCamera")->setActive(false);
    EXPECT_TRUE(isRed(centre()));
    component<Camera>("MainCamera").setEnabled(false);
    EXPECT_EQ(centre(), blue);  // the low camera looks at nothing
}

TEST_F(RenderSystemTest, ofCamerasOfEqualDepthTheOneSwitchedOnLastDraws) {
    Camera& side = component<Camera>("SideCamera");
    side.depth = 0.0f;
    side.setEnabled(true);
    EXPECT_TRUE(isGreen(centre()));
    Camera& main = component<Camera>("MainCamera");
    // Off and on again makes this the latest camera switched on, which breaks the tie at depth 0.
    main.setEnabled(false);
    main.setEnabled(true);
    EXPECT_TRUE(isRed(centre()));
}

TEST_F(RenderSystemTest, lightsSwitchOffAndChangeColour) {
    render->environment().ambient = glm::vec3(0.0f);
    Light& sun = component<Light>("Sun");
    glm::u8vec4 lit = centre();
    sun.setEnabled(false);
    EXPECT_EQ(centre(), glm::u8vec4(0, 0, 0, 255));
    sun.setEnabled(true);
    // A red box would reflect next to nothing of a green light, so it is made white to show the
    // light's colour.
    component<MeshRenderer>("RedBox").color = glm::vec4(1.0f);
    sun.color = glm::vec3(0.0f, 1.0f, 0.0f);
    glm::u8vec4 green = centre();
    EXPECT_GT(lit.r, 120);
    EXPECT_TRUE(isGreen(green));
}

TEST_F(RenderSystemTest, gltfModelsDrawMirroredIntoTheLeftHandedWorld) {
    // The triangle lies at +x in the file; mirrored it sits left of the centre, above the box.
    Image image = render->capture();
    // Row 22, counted from the top; the samples are 12 columns to either side of the centre, so an
    // unmirrored triangle would swap the two results.
    int y = size.y / 2 - 38;
    EXPECT_TRUE(isRed(image.at(size.x / 2 - 12, y)));
    EXPECT_EQ(image.at(size.x / 2 + 12, y), blue);
}

TEST_F(RenderSystemTest, textMeshesDrawTheirGlyphsFromTheRasterizer) {
    // A text picture whose left half is ink: the left of the sign shows the text's colour.
    render->setTextRasterizer([](std::string_view text, int pixelSize) {
        EXPECT_EQ(text, "AB\nCD");
        auto bitmap = std::make_shared<ui::Bitmap>();
        bitmap->width = pixelSize;
        bitmap->height = 2 * pixelSize;
        // One channel holds coverage, not colour: 255 lets the sign's own yellow show, 0 leaves
        // the background.
        bitmap->channels = 1;
        bitmap->pixels.assign(static_cast<std::size_t>(bitmap->width) * bitmap->height, 0);
        for (int y = 0; y < bitmap->height; ++y)
            for (int x = 0; x < bitmap->width / 2; ++x) bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width + x] = 255;
        return bitmap;
    });
    component<MeshRenderer>("RedBox").setEnabled(false);
    Image image = render->capture();
    int y = size.y / 2 + 23;
    EXPECT_EQ(image.at(size.x / 2 - 2, y), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(image.at(size.x / 2 + 2, y), blue);
}

TEST_F(RenderSystemTest, textMeshesTakeTheirGlyphsFromTheTextEngine) {
    component<MeshRenderer>("RedBox").setEnabled(false);
    // Counts yellow pixels in a 30 by 30 field below the centre; the blue background fails on both
    // red and blue.
    auto inkIn = [](const Image& image) {
        int ink = 0;
        for (int y = size.y / 2 + 10; y < size.y / 2 + 40; ++y)
            for (int x = size.x / 2 - 15; x < size.x / 2 + 15; ++x)
                if (image.at(x, y).r > 128 && image.at(x, y).b < 128) ++ink;
        return ink;
    };
    EXPECT_GT(inkIn(render->capture()), 10);
    // A space has no ink, so the count also proves that the earlier pixels came from the text and
    // that a changed text is drawn anew.
    component<TextMesh>("Sign").text = " ";
    EXPECT_EQ(inkIn(render->capture()), 0);
}

TEST_F(RenderSystemTest, theInterfaceIsDrawnOverTheWorld) {
    ui::DrawList list;
    ui::Quad quad;
    quad.min = {0, 0};
    quad.max = {size.x / 2.0f, float(size.y)};
    quad.color = {1, 1, 1, 1};
    list.quads.push_back(quad);
    // The overlay is asked for through a callback that returns a pointer, so list must outlive the
    // capture.
    render->setOverlay([&list] { return &list; });
    Image image = render->capture();
    EXPECT_EQ(image.at(size.x / 2 - 1, size.y / 2), glm::u8vec4(255, 255, 255, 255));
    EXPECT_TRUE(isRed(image.at(size.x / 2 + 1, size.y / 2 - 5)));
}

TEST_F(RenderSystemTest, aRequestedScreenshotWritesThatFrameAsPng) {
    testing_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "shot.png";
    render->requestScreenshot(file.string());
    EXPECT_FALSE(render->screenshotDone());
    // The request is only noted; drawing a frame writes the file and marks it done.
    engine->frame(0.02f);
    ASSERT_TRUE(render->screenshotDone());
    EXPECT_EQ(render->screenshotError(), "");
    std::string error;
    std::optional<Image> png = Image::load(file, error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width, size.x);
    EXPECT_TRUE(isRed(png->at(size.x / 2, size.y / 2 - 5)));
    EXPECT_TRUE(isRed(png->at(size.x / 2 - 12, size.y / 2 - 38)));  // upright: the triangle above
}

TEST_F(RenderSystemTest, aScreenshotThatCannotBeWrittenSaysSo) {
    render->requestScreenshot("/nonexistent-folder/shot.png");
    engine->frame(0.02f);
    // Done also covers failure, so a waiting caller must read screenshotError() to tell the two
    // apart.
    EXPECT_TRUE(render->screenshotDone());
    EXPECT_NE(render->screenshotError(), "");
}

TEST_F(RenderSystemTest, renderersWearTheTextureOfTheirAssetPath) {
    Image stripes(1, 4);  // red over green
    for (int y = 0; y < 4; ++y) stripes.set(0, y, y < 2 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 255));
    std::filesystem::create_directories(assets.path() / "textures");
    std::string error;
    ASSERT_TRUE(stripes.writePng(assets.path() / "textures/stripes.png", error)) << error;
    MeshRenderer& box = component<MeshRenderer>("RedBox");
    box.color = glm::vec4(1.0f);
    box.texture = "textures/stripes.png";
    Image image = render->capture();
    EXPECT_TRUE(isRed(image.at(size.x / 2, size.y / 2 - 8)));
    EXPECT_TRUE(isGreen(image.at(size.x / 2, size.y / 2 + 8)));

    testing_support::LogCapture log;
    box.color = glm::vec4(1, 0, 0, 1);
    box.texture = "textures/missing.png";
    EXPECT_TRUE(isRed(centre()));
    // The second capture shows that the failure is remembered: the plain colour is drawn again and
    // no second line is logged.
    EXPECT_TRUE(isRed(centre()));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(RenderSystemTest, anUnknownMeshIsLoggedOnceAndDrawsNothing) {
    testing_support::LogCapture log;
    component<MeshRenderer>("RedBox").mesh = "teapot";
    EXPECT_EQ(centre(), blue);
    EXPECT_EQ(centre(), blue);
    // Stops before the index below if no line was logged; two captures must give one line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("unknown mesh \"teapot\""), std::string::npos);
}

} // namespace
} // namespace eng
