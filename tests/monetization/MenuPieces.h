/*
 * Builds a headless engine with the advert, sound and interface parts a menu template needs, and
 * drives it by fixed steps of time. A test calls start() first, since the engine does not exist
 * before it, then runs frames, clicks buttons by name and reads texts and visibility. Calling
 * start() again replaces the engine but keeps the data folder, so what the first run stored meets
 * the second.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/AudioManager.h"
#include "support/TempFolder.h"

namespace test {

/// Pieces of the main menu (templates under "UI/") on a bare canvas in a whole headless engine,
/// with a data folder that outlives one engine, so that a test can start the menu twice.
class MenuPieces : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    // Declared before the engine, so it is destroyed after it and the folder is still there while
    // the engine shuts down.
    testing_support::TempFolder data;
    std::unique_ptr<eng::Engine> engine;

    void SetUp() override { eng::StaticRegistry::instance().resetAll(); }
    void TearDown() override {
        // The engine goes first, so that objects being destroyed still find the static state they
        // use.
        engine.reset();
        eng::StaticRegistry::instance().resetAll();
    }

    /// A new run of the program that opens the given templates under "Canvas".
    void start(std::initializer_list<const char*> templates, const std::string& network = "") {
        // The old engine ends before the new one is made, so two never work on the same data
        // folder at once.
        engine.reset();
        eng::EngineConfig c;
        c.headless = true;
        c.resourceRoot = GAME_SOURCE_DIR;
        c.assetRoot = GAME_ASSET_DIR;
        c.dataDir = data.path();
        c.seed = 2468;
        c.network = network;
        engine = std::make_unique<eng::Engine>(c);
        std::string error;
        ASSERT_TRUE(eng::EngineModules::installAll(*engine, error)) << error;
        engine->createObject("AudioManager").addComponent<AudioManager>();
        eng::GameObject& canvas = engine->createObject("Canvas");
        canvas.addComponent<eng::ui::Canvas>();
        canvas.addComponent<eng::ui::RectTransform>();
        for (const char* path : templates) ASSERT_NE(engine->instantiate(path, &canvas), nullptr) << path;
        // One frame lets the start code of the new objects run before the test looks at them.
        engine->frame(kDt);
    }
    void run(float seconds) {
        // The half rounds to the nearest whole number of frames: 0.1 / 0.02 may come out just
        // under 5, and cutting it off would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) engine->frame(kDt);
    }
    // Tests the condition before each frame and once more after the last, so one that already
    // holds costs no frame. A limit of 5 seconds allows 250 frames.
    template <class F>
    bool runUntil(F&& condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            if (condition()) return true;
            engine->frame(kDt);
        }
        return condition();
    }
    // Throws for a missing object, so shown() cannot be used to check that something was removed;
    // such tests ask the scene itself and compare with null.
    eng::GameObject& object(const std::string& name) {
        eng::GameObject* o = engine->scene().findIncludingInactive(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string text(const std::string& name) { return object(name).getComponent<eng::ui::Text>()->text; }
    eng::ui::Button& button(const std::string& name) { return *object(name).getComponent<eng::ui::Button>(); }
    // The ASSERT leaves only this function, so the test goes on after a click that was refused.
    void click(const std::string& name) { ASSERT_TRUE(button(name).click()) << name; }
    eng::IPreferences& prefs() { return *engine->service<eng::IPreferences>(); }
};

} // namespace test
