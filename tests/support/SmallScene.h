#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "support/Require.h"
#include "support/TempFolder.h"

namespace test {

/// A whole headless engine playing small scenes written by the test, with the game's real
/// templates (sounds, debris, interface pieces) and the shared state as at program start.
class SmallScene : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    testing_support::TempFolder root;
    eng::Engine engine{config(root.path())};

    static eng::EngineConfig config(const std::filesystem::path& root) {
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directory_symlink(std::filesystem::path(GAME_SOURCE_DIR) / "scenes" / "templates",
                                                  root / "scenes" / "templates");
        eng::EngineConfig c;
        c.headless = true;
        c.resourceRoot = root;
        c.assetRoot = GAME_ASSET_DIR;
        c.dataDir = root / "data";
        c.seed = 4321;
        return c;
    }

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

    /// Writes a scene file ({"objects": [...]}) under a name, so it can also be loaded later.
    void write(const std::string& name, const std::string& objects, const std::string& settings = "{}") {
        testing_support::writeText(root.path() / "scenes" / (name + ".json"),
                                   "{\"settings\": " + settings + ", \"objects\": [" + objects + "]}");
    }
    /// Writes the scene and plays its first frame. (A tap within the first 0.3 s of a game
    /// counts even when its press was refused: the tap rule's clock starts at 0 like `clickTime`.)
    void play(const std::string& name, const std::string& objects, const std::string& settings = "{}") {
        write(name, objects, settings);
        ASSERT_TRUE(engine.loadSceneNow(name)) << name;
        engine.frame(kDt);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) engine.frame(kDt);
    }
    /// Runs until the condition holds, at most `seconds`; true if it came.
    template <class F>
    bool runUntil(F&& condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            if (condition()) return true;
            engine.frame(kDt);
        }
        return condition();
    }
    /// A tap of a tenth of a second, as a finger makes it.
    void tap(const std::string& name) {
        engine.sendPointerDown(object(name));
        run(0.1f);
        engine.sendPointerUp(object(name));
        engine.frame(kDt);
    }
    eng::GameObject& object(const std::string& name) { return require(engine, name); }
    bool exists(const std::string& name) { return engine.find(name) != nullptr; }
    template <class T>
    T& script(const std::string& name) {
        return require<T>(object(name), "such script");
    }
    glm::vec3 position(const std::string& name) { return object(name).transform().position(); }
};

/// The player as the scripts see him: a named, tagged object standing at a point.
inline std::string playerAt(float x, float y, float z) {
    return "{\"name\": \"FPSController\", \"tag\": \"Player\", \"position\": [" + std::to_string(x) + "," +
           std::to_string(y) + "," + std::to_string(z) + "]}";
}
/// The interface root that messages and panels go under.
inline const char* kCanvas =
    "{\"name\": \"Canvas\", \"components\": [{\"type\": \"Canvas\", \"referenceResolution\": [1280, 720]}, "
    "{\"type\": \"RectTransform\"}]}";
/// A floor to land on.
inline const char* kFloor =
    "{\"name\": \"Floor\", \"position\": [0, -0.5, 0], \"components\": [{\"type\": \"BoxCollider\", \"size\": [40, 1, 40]}]}";

} // namespace test
