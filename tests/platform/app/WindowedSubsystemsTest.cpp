/*
 * Checks what installWindowedSubsystems adds to an engine in three situations: headless, windowed
 * with a display, and windowed without one. The headless test goes on to load a scene and send a
 * pointer press and release through frames, following a tap from VirtualInput to the object it
 * hits. A failure must return false with a reason in one line.
 */
#include "platform/app/WindowedSubsystems.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/VirtualInput.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerPicker.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/IScreenCapture.h"
#include "platform/render/RenderSystem.h"
#include "support/Environment.h"
#include "support/TestEngine.h"

namespace eng {
namespace {

// Counts the pointer calls that reach its object, so a test can tell which of two overlapping
// objects was hit.
struct TapCounter : Component {
    int downs = 0;
    int ups = 0;
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
};

TEST(WindowedSubsystems, headlessRunsGetInputAndTapsOnCollidersButNoWindow) {
    Engine engine(test::fixtureConfig("render"));
    // Physics is not part of what is installed below, so the test adds it first; the tap is aimed
    // at colliders.
    engine.addSubsystem(std::make_unique<PhysicsSystem>(engine));
    std::string error;
    ASSERT_TRUE(installWindowedSubsystems(engine, error)) << error;
    EXPECT_TRUE(engine.subsystem<InputSystem>());
    EXPECT_TRUE(engine.subsystem<PointerPicker>());
    EXPECT_FALSE(engine.subsystem<RenderSystem>());
    VirtualInput* input = engine.service<VirtualInput>();
    ASSERT_TRUE(input);
    // A headless engine has no window to measure, yet the input service still reports a size. The
    // tap at (640, 360) is the centre of this screen.
    EXPECT_EQ(input->screenSize, glm::vec2(1280, 720));

    ASSERT_TRUE(engine.loadSceneNow("taps"));
    auto& crate = engine.find("Crate")->addComponent<TapCounter>();
    auto& zone = engine.find("Zone")->addComponent<TapCounter>();
    engine.frame(0.02f);
    // Through the trigger volume in front, onto the crate behind it.
    input->pointerDown(VirtualInput::mousePointer, {640, 360});
    // Press and release are each followed by a frame of their own, so that each is delivered
    // before the next one arrives.
    engine.frame(0.02f);
    input->pointerUp(VirtualInput::mousePointer, {640, 360});
    engine.frame(0.02f);
    EXPECT_EQ(crate.downs, 1);
    EXPECT_EQ(crate.ups, 1);
    // The sum covers both calls: the trigger volume must receive neither the press nor the
    // release.
    EXPECT_EQ(zone.downs + zone.ups, 0);
}

TEST(WindowedSubsystems, windowedRunsGetTheRendererAndScreenshots) {
    // Opening a window needs a display, so without one the test hands over to the shared helper
    // and ends here.
    if (!std::getenv("DISPLAY")) return ::test::noDisplay("no display");
    EngineConfig config = test::fixtureConfig("render");
    config.headless = false;
    config.width = 320;
    config.height = 200;
    Engine engine(config);
    std::string error;
    ASSERT_TRUE(installWindowedSubsystems(engine, error)) << error;
    RenderSystem* render = engine.subsystem<RenderSystem>();
    ASSERT_TRUE(render);
    EXPECT_TRUE(engine.service<IScreenCapture>());
    // The window must be drawn at exactly the configured size, not at the size the fixture would
    // use by default.
    EXPECT_EQ(render->window().drawableSize(), glm::ivec2(320, 200));
}

TEST(WindowedSubsystems, withoutADisplayAWindowedRunSaysSo) {
    ::test::EnvironmentGuard display("DISPLAY", nullptr);
    ::test::EnvironmentGuard wayland("WAYLAND_DISPLAY", nullptr);
    ::test::EnvironmentGuard driver("SDL_VIDEODRIVER", nullptr);
    // The guards above take away both display variables and also the SDL driver choice, since a
    // driver such as SDL's dummy one would work without a display and the failure would not occur.
    EngineConfig config = test::fixtureConfig("render");
    config.headless = false;
    Engine engine(config);
    std::string error;
    EXPECT_FALSE(installWindowedSubsystems(engine, error));
    // Zero means that the message starts with these words; further detail may follow on the same
    // line.
    EXPECT_EQ(error.rfind("no display", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

} // namespace
} // namespace eng
