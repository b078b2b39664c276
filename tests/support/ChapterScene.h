#pragma once

#include <string>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "state/VariblesGlobal.h"
#include "support/Require.h"
#include "support/TempFolder.h"

namespace test {

/// A chapter scene of the game ("game", "game2") in a whole headless engine, with the shared
/// state as at program start, for scenario tests of the pursuers and the doors.
class ChapterScene : public ::testing::Test {
public:
    static constexpr float kDt = 0.02f;

    /// A headless engine on the game's resources, seeded, keeping its files in `dataDir`.
    static eng::EngineConfig config(const std::filesystem::path& dataDir) {
        eng::EngineConfig c;
        c.headless = true;
        c.resourceRoot = GAME_SOURCE_DIR;
        c.assetRoot = GAME_ASSET_DIR;
        c.bakedRoot = GAME_BAKED_DIR;
        c.dataDir = dataDir;
        c.seed = 4321;
        return c;
    }

    /// Takes the opening walk out of a scene just loaded, before its script starts.
    static void skipOpening(eng::Engine& engine) {
        if (eng::GameObject* walk = engine.find("PromoStart")) {
            walk->setActive(false);
            engine.destroy(*walk);
        }
    }

protected:
    testing_support::TempFolder data;
    eng::Engine engine{config(data.path())};
    /// On: the player closes every advert as soon as it shows (adverts stop the game's time),
    /// for cases that follow a catch through its game-over advert.
    bool closeAdverts = false;
    /// On: the chapter's opening walk plays as in the game (see `load`).
    bool playOpening = false;

    void SetUp() override {
        eng::Log::setQuiet(true);
        eng::StaticRegistry::instance().resetAll();
        std::string error;
        ASSERT_TRUE(eng::EngineModules::installAll(engine, error)) << error;
    }
    void TearDown() override {
        eng::StaticRegistry::instance().resetAll();
        eng::Log::setQuiet(false);
    }

    /// Loads a chapter in a mode and runs its first half second: every script has started
    /// and the player stands on the floor. Unless `playOpening` is set, chapter one's opening
    /// walk is left out, so that the case starts where the walk ends (its own tests play it).
    void load(const std::string& scene, int mode = 1) {
        VariblesGlobal::GameMode = mode;
        ASSERT_TRUE(engine.loadSceneNow(scene)) << scene;
        if (!playOpening) skipOpening(engine);
        run(0.5f);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) frame();
    }
    /// Runs until the condition holds, at most `seconds`; true if it came.
    template <class F>
    bool runUntil(F&& condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            if (condition()) return true;
            frame();
        }
        return condition();
    }

    /// One frame, with the adverts closed first when `closeAdverts` says so.
    void frame();

    eng::GameObject& object(const std::string& name) { return require(engine, name); }
    template <class T>
    T& script(const std::string& name) {
        return require<T>(object(name), "such script");
    }
    eng::GameObject& player() { return object("FPSController"); }
    glm::vec3 position(const std::string& name) { return object(name).transform().position(); }
    /// Puts the player somewhere, as the respawn does.
    void putPlayer(const glm::vec3& p);
};

} // namespace test
