/*
 * Sends taps through a whole headless engine and checks who receives them: a button on the canvas
 * or an object of the scene behind it. Both lie at the screen's centre, so one tap position serves
 * both halves, and switching the icon off is the only change between them. The feeder is added
 * last and hands over its input late in the frame.
 */
#include <gtest/gtest.h>

#include "platform/app/WindowedSubsystems.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "LateFeeder.h"
#include "support/TestEngine.h"

namespace {

// Counts presses and releases apart, so a tap that arrives only in part shows up.
struct TapCounter : eng::Component {
    int downs = 0;
    int ups = 0;
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
};

// The whole headless input path: the input system, the world's picker over the physics, the
// interface, and a feeder playing the scenario runner's part.
TEST(InterfaceOverWorld, ATapOnAWidgetStaysWithItAndATapBesideItReachesTheObjectUnderThePointer) {
    eng::Engine engine(test::fixtureConfig("render"));
    engine.addSubsystem(std::make_unique<eng::PhysicsSystem>(engine));
    std::string error;
    ASSERT_TRUE(eng::installWindowedSubsystems(engine, error)) << error;
    engine.addSubsystem(std::make_unique<eng::ui::CanvasSystem>(engine));
    auto& feeder = engine.addSubsystem(std::make_unique<test::LateFeeder>(*engine.service<eng::VirtualInput>()));
    ASSERT_TRUE(engine.loadSceneNow("taps"));
    auto& crate = engine.find("Crate")->addComponent<TapCounter>();  // under the screen's centre

    auto& canvas = engine.createObject("Canvas");
    canvas.addComponent<eng::ui::Canvas>();
    canvas.addComponent<eng::ui::RectTransform>();
    auto& icon = engine.createObject("IcoDropDown", &canvas);
    icon.addComponent<eng::ui::RectTransform>().sizeDelta = {200.0f, 100.0f};  // centred
    icon.addComponent<eng::ui::Image>();
    int clicks = 0;
    icon.addComponent<eng::ui::Button>().onClick.addListener([&] { ++clicks; });

    auto tapCentre = [&] {
        feeder.feed = [](eng::VirtualInput& in) {
            in.pointerDown(eng::VirtualInput::mousePointer, {640.0f, 360.0f});
            in.pointerUp(eng::VirtualInput::mousePointer, {640.0f, 360.0f});
        };
        // The feeder clears its function after one run, so the tap is played once. The further
        // frames leave time for input fed after the interface has read to reach its target.
        for (int i = 0; i < 3; ++i) engine.frame(0.02f);
    };
    tapCentre();
    EXPECT_EQ(clicks, 1);
    // A zero sum rules out a stray press as well as a stray release.
    EXPECT_EQ(crate.downs + crate.ups, 0);

    icon.setActive(false);
    tapCentre();
    // The count still holds the first tap's click; the inactive icon adds none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(crate.downs, 1);
    EXPECT_EQ(crate.ups, 1);
}

} // namespace
