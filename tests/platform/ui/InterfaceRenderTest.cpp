/*
 * Renders widgets with the real renderer and counts matching pixels in the captured picture. The
 * fixture opens a hidden window, gives it to the render system, loads an empty scene and puts a
 * canvas over it; the tests then place widgets by window pixels and capture. Since the background
 * is black, every pixel that matches a colour test comes from the interface.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/TextTables.h"
#include "support/Environment.h"
#include "support/TestEngine.h"

namespace {

constexpr glm::ivec2 kSize{640, 360};

/// The interface drawn by the real renderer into a hidden window, on a canvas whose layout
/// units are the window's pixels (the background stays black without a camera).
class InterfaceRender : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineConfig config = test::fixtureConfig("ui");
        config.headless = false;
        config.width = kSize.x;
        config.height = kSize.y;
        engine = std::make_unique<eng::Engine>(config);
        eng::Window::Options options;
        options.width = kSize.x;
        options.height = kSize.y;
        options.hidden = true;
        options.allowOffscreen = true;
        std::string error;
        std::unique_ptr<eng::Window> window = eng::Window::open(options, error);
        // Without a window the setup ends here, and renderer and canvas stay null.
        if (!window) return ::test::noDisplay("no GL context: " + error);
        auto render = eng::RenderSystem::create(*engine, std::move(window), error);
        ASSERT_TRUE(render) << error;
        // The engine takes ownership of the render system; the fixture keeps a plain pointer that
        // is good only while the engine lives.
        renderer = &engine->addSubsystem(std::move(render));
        engine->addSubsystem(std::make_unique<eng::ui::CanvasSystem>(*engine));
        ASSERT_TRUE(engine->loadSceneNow("blank"));
        canvas = &engine->createObject("Canvas");
        // A reference equal to the window size gives a scale of 1, which lets the tests state
        // exact pixel counts.
        canvas->addComponent<eng::ui::Canvas>().referenceResolution = glm::vec2(kSize);
        canvas->addComponent<eng::ui::RectTransform>();
    }

    /// A widget by its top-left corner and size in window pixels.
    eng::GameObject& widget(const char* name, glm::vec2 topLeft, glm::vec2 size) {
        eng::GameObject& o = engine->createObject(name, canvas);
        auto& rt = o.addComponent<eng::ui::RectTransform>();
        // Anchor and pivot both sit at the top-left corner. Layout y grows upwards while window
        // rows grow downwards, hence the negated y: a top-left of (100, 100) becomes the position
        // (100, -100).
        rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};
        rt.pivot = {0.0f, 1.0f};
        rt.anchoredPosition = {topLeft.x, -topLeft.y};
        rt.sizeDelta = size;
        return o;
    }

    // Counts the pixels that satisfy match. The upper bounds are exclusive, so (100, 100) to (200,
    // 150) visits 100 x 50 = 5000 pixels; the rectangle must lie within the picture.
    int count(const eng::Image& shot, glm::ivec2 from, glm::ivec2 to, bool (*match)(glm::u8vec4)) const {
        int n = 0;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x) n += match(shot.at(x, y)) ? 1 : 0;
        return n;
    }

    std::unique_ptr<eng::Engine> engine;
    eng::RenderSystem* renderer = nullptr;
    eng::GameObject* canvas = nullptr;
};

// The margins accept slight colour differences but not a half-blended edge: red at half strength
// over black is about 128 and fails.
bool red(glm::u8vec4 c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool lit(glm::u8vec4 c) { return c.r > 100 || c.g > 100 || c.b > 100; }

TEST_F(InterfaceRender, AnImageFilledToOneHalfCoversHalfItsRectangle) {
    auto& bar = widget("fillImage", {100.0f, 100.0f}, {200.0f, 50.0f});
    auto& image = bar.addComponent<eng::ui::Image>();
    image.color = {1.0f, 0.0f, 0.0f, 1.0f};
    image.fillAmount = 0.5f;
    const eng::Image shot = renderer->capture();
    EXPECT_EQ(count(shot, {100, 100}, {200, 150}, red), 100 * 50);  // the left half, all of it
    EXPECT_EQ(count(shot, {200, 100}, {300, 150}, red), 0);         // the right half, none
    // The same total over the whole window proves that nothing red lies outside the left half.
    EXPECT_EQ(count(shot, {0, 0}, kSize, red), 100 * 50);
}

TEST_F(InterfaceRender, ATextInEachLanguagePutsGlyphPixelsOnScreen) {
    auto& box = widget("infoboxText", {20.0f, 20.0f}, {600.0f, 320.0f});
    auto& text = box.addComponent<eng::ui::Text>();
    text.fontSize = 28;
    // The safe's message (Text12), which every language writes.
    for (const char* language : {"English", "Russian", "German", "Turkish", "Spanish", "Japanese"}) {
        const TextTable* table = TextTables::forLanguage(language);
        // A language without a table of its own falls back to the English one. Indices start at
        // zero, so 11 is the twelfth text.
        text.text = (table ? *table : TextTables::english())[11];
        const eng::Image shot = renderer->capture();
        EXPECT_GT(count(shot, {20, 20}, {620, 340}, lit), 1500) << language;
        // Letters like "j" may reach a pixel or two left of the box, never further.
        const int near = count(shot, {16, 16}, {624, 344}, lit);
        // The box covers x 20 to 620 and y 20 to 340, and the count before this allows 4 pixels
        // more on each side. If the whole window holds more lit pixels than that, some text has
        // left the box.
        EXPECT_EQ(count(shot, {0, 0}, kSize, lit), near) << language << ": ink outside the box";
    }
}

} // namespace
