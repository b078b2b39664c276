/*
 * Pins the order in which EngineModules sets up an engine's parts, which is also the order its
 * subsystems are listed in. The tests build a headless or windowed engine, call installAll, and
 * compare the list that results with the expected types or counts. An optional install function
 * fills the scenario place in the middle of the order, and the last tests use it to make a part
 * fail and see where the set-up stops and what error it leaves.
 */
#include "platform/app/EngineModules.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/app/ScenarioPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerPicker.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/AdvertsClock.h"
#include "platform/services/WebRequestPump.h"
#include "platform/ui/CanvasSystem.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace eng {
namespace {

class FrameOrder : public ::testing::Test {
protected:
    testing_support::TempFolder data;

    EngineConfig config(bool headless) {
        EngineConfig c = test::fixtureConfig("render");
        c.dataDir = data.path();
        c.headless = headless;
        c.width = 320;
        c.height = 200;
        return c;
    }
    // typeid on the dereferenced subsystem gives its concrete class, so the lists compare real
    // types in the order the engine holds them.
    static std::vector<std::type_index> typesOf(const Engine& engine) {
        std::vector<std::type_index> types;
        for (const auto& s : engine.subsystems()) types.emplace_back(typeid(*s));
        return types;
    }
    // Stands in for the install function that a scripted run passes: it adds a player without
    // events and reports success. A function that returns false would stop installAll instead.
    static EngineModules::Install scenarioPlayer() {
        return [](Engine& e, std::string&) {
            e.addSubsystem(std::make_unique<ScenarioPlayer>(e, std::vector<ScenarioEvent>{}, ""));
            return true;
        };
    }
};

TEST_F(FrameOrder, readsInputScriptsPhysicsNavigationAnimationInterfaceAudioRendering) {
    std::vector<std::string_view> expected{"services", "window",     "input",     "scenario",
                                           "picking",  "physics",    "navigation", "animation",
                                           "interface", "audio",     "render"};
    EXPECT_EQ(EngineModules::frameOrder(), expected);
}

TEST_F(FrameOrder, aHeadlessEngineRunsItsSubsystemsInFrameOrder) {
    Engine engine(config(true));
    std::string error;
    ASSERT_TRUE(EngineModules::installAll(engine, error, scenarioPlayer())) << error;
    // Eleven names become ten subsystems here: "services" contributes two, the clock and the
    // request pump, while "window" and "render" contribute none in a headless engine.
    std::vector<std::type_index> expected{
        typeid(AdvertsClock),   typeid(WebRequestPump),   typeid(InputSystem),    typeid(ScenarioPlayer),
        typeid(PointerPicker),
        typeid(PhysicsSystem),  typeid(NavigationSystem), typeid(AnimationSystem), typeid(ui::CanvasSystem),
        typeid(AudioSystem)};
    EXPECT_EQ(typesOf(engine), expected);
}

TEST_F(FrameOrder, withoutAScenarioItsPlaceStaysEmpty) {
    Engine engine(config(true));
    std::string error;
    ASSERT_TRUE(EngineModules::installAll(engine, error)) << error;
    EXPECT_FALSE(engine.subsystem<ScenarioPlayer>());
    // One fewer than the ten above, as nothing takes the scenario's place.
    EXPECT_EQ(engine.subsystems().size(), 9u);
}

TEST_F(FrameOrder, aWindowedEngineDrawsLast) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Engine engine(config(false));
    std::string error;
    ASSERT_TRUE(EngineModules::installAll(engine, error)) << error;
    ASSERT_FALSE(engine.subsystems().empty());
    // back() needs a list that is not empty, hence the assertion before it. Rendering last means a
    // frame is drawn after the other subsystems have had their turn.
    EXPECT_EQ(std::type_index(typeid(*engine.subsystems().back())), std::type_index(typeid(RenderSystem)));
    // The nine of a headless engine without a scenario, plus the renderer; the window itself is
    // not counted as a subsystem.
    EXPECT_EQ(engine.subsystems().size(), 10u);
}

TEST_F(FrameOrder, aPartThatCannotBeSetUpStopsTheRestWithItsReason) {
    Engine engine(config(true));
    std::string error;
    EXPECT_FALSE(EngineModules::installAll(engine, error, [](Engine&, std::string& why) {
        why = "dump.jsonl: cannot be written";
        return false;
    }));
    EXPECT_EQ(error, "dump.jsonl: cannot be written");
    // Input comes before the scenario and stays installed after the failure, while picking and
    // physics come later and are not reached. A failed installAll therefore leaves a partly
    // equipped engine behind.
    EXPECT_TRUE(engine.subsystem<InputSystem>());
    EXPECT_FALSE(engine.subsystem<PointerPicker>());
    EXPECT_FALSE(engine.subsystem<PhysicsSystem>());
}

TEST_F(FrameOrder, aPartThatFailsSilentlyIsNamed) {
    Engine engine(config(true));
    std::string error;
    EXPECT_FALSE(EngineModules::installAll(engine, error, [](Engine&, std::string&) { return false; }));
    // The function left error empty, so installAll builds a message from the name of the place in
    // the frame order.
    EXPECT_EQ(error, "scenario could not be set up");
}

} // namespace
} // namespace eng
