#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/Subsystem.h"
#include "platform/core/VirtualInput.h"
#include "platform/services/IAdverts.h"
#include "platform/services/IPreferences.h"
#include "platform/services/RequestLog.h"
#include "platform/ui/CanvasSystem.h"
#include "support/TempFolder.h"

namespace test {

/// Plays the real menu scenes in a whole headless engine, the player's hands being taps at the
/// middle of a widget and key presses, one a frame. Each `start` is a run of the program on
/// the same data folder: the shared state begins as at program start.
class MenuScenario : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;
    using json = nlohmann::json;

    /// Feeds the queued inputs, one a frame, right after the frame's input began.
    class Hands : public eng::Subsystem {
    public:
        std::deque<std::function<void(eng::Engine&)>> queue;
        void input(eng::Engine& engine) override {
            if (queue.empty()) return;
            auto next = std::move(queue.front());
            queue.pop_front();
            next(engine);
        }
    };

    testing_support::TempFolder data;
    std::unique_ptr<eng::Engine> engine;
    Hands* hands = nullptr;

    void SetUp() override { eng::Log::setQuiet(true); }
    void TearDown() override {
        engine.reset();
        eng::StaticRegistry::instance().resetAll();
        eng::Log::setQuiet(false);
    }

    /// A new run of the program, opening a scene, with the adverts in a mode.
    void start(const std::string& scene, const std::string& ads = "none") {
        engine.reset();
        eng::StaticRegistry::instance().resetAll();
        eng::EngineConfig c;
        c.headless = true;
        c.resourceRoot = GAME_SOURCE_DIR;
        c.assetRoot = GAME_ASSET_DIR;
        c.dataDir = data.path();
        c.adsMode = ads;
        c.seed = 99;
        engine = std::make_unique<eng::Engine>(c);
        std::string error;
        // In the scenario's place of the frame: right after the devices' input.
        ASSERT_TRUE(eng::EngineModules::installAll(*engine, error, [this](eng::Engine& e, std::string&) {
            hands = &e.addSubsystem(std::make_unique<Hands>());
            return true;
        })) << error;
        ASSERT_TRUE(engine->loadSceneNow(scene)) << scene;
        engine->frame(kDt);
    }

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) engine->frame(kDt);
    }
    /// Runs until the inputs queued so far have been given.
    void settle() {
        while (!hands->queue.empty()) engine->frame(kDt);
        engine->frame(kDt);
    }
    template <class F>
    bool runUntil(F&& condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            if (condition()) return true;
            engine->frame(kDt);
        }
        return condition();
    }

    /// A tap (press, then release a frame later) at the middle of a widget, as it is laid out
    /// when the press comes.
    void tap(const std::string& name) {
        auto at = std::make_shared<glm::vec2>(0.0f);
        hands->queue.push_back([name, at](eng::Engine& e) {
            auto* canvas = e.subsystem<eng::ui::CanvasSystem>();
            eng::GameObject* o = e.find(name);
            const eng::ui::WidgetNode* node = canvas && o ? (canvas->widgetAt({0, 0}), canvas->layout().find(*o)) : nullptr;
            if (!node) {
                ADD_FAILURE() << "no widget '" << name << "' on screen to tap";
                return;
            }
            *at = node->screen.center();
            e.service<eng::VirtualInput>()->pointerDown(eng::VirtualInput::mousePointer, *at);
        });
        hands->queue.push_back([at](eng::Engine& e) {
            e.service<eng::VirtualInput>()->pointerUp(eng::VirtualInput::mousePointer, *at);
        });
        settle();
    }
    void key(const std::string& name) {
        hands->queue.push_back([name](eng::Engine& e) { e.service<eng::VirtualInput>()->keyPressed(name); });
        settle();
    }

    std::string scene() { return engine->scene().name(); }
    eng::GameObject* object(const std::string& name) { return engine->scene().findIncludingInactive(name); }
    bool shown(const std::string& name) {
        eng::GameObject* o = object(name);
        return o && o->activeInHierarchy();
    }
    template <class T>
    T& script(const std::string& name) {
        eng::GameObject* o = object(name);
        T* s = o ? o->getComponent<T>() : nullptr;
        if (!s) throw std::runtime_error("no script on " + name);
        return *s;
    }
    eng::IAdverts& adverts() { return *engine->service<eng::IAdverts>(); }
    /// What the game asked of the platform since the last call.
    json requests() { return engine->service<eng::RequestLog>()->take(); }
    static bool asked(const json& requests, const json& entry) {
        for (const json& r : requests) {
            bool all = true;
            for (auto it = entry.begin(); it != entry.end(); ++it) all = all && r.contains(it.key()) && r[it.key()] == it.value();
            if (all) return true;
        }
        return false;
    }

    /// A preference as the game reads it now (-1 when missing); the file may not be written yet.
    int preference(const std::string& key) {
        auto* prefs = engine->service<eng::IPreferences>();
        return prefs->hasKey(key) ? prefs->getInt(key, -1) : -1;
    }
    std::filesystem::path saveFile() const { return data.path() / "saves" / "save.txt.json"; }
    json saved() const { return json::parse(testing_support::readText(saveFile())); }
    json preferences() const {
        const auto file = data.path() / "preferences.json";
        return std::filesystem::exists(file) ? json::parse(testing_support::readText(file)) : json::object();
    }
    void writeSave(const json& j) { testing_support::writeText(saveFile(), j.dump()); }
    void writePreferences(const json& j) { testing_support::writeText(data.path() / "preferences.json", j.dump()); }
};

} // namespace test
