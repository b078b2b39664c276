#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "platform/core/Engine.h"
#include "support/ChapterScene.h"
#include "support/Require.h"
#include "support/StaticsSnapshot.h"
#include "support/TempFolder.h"

namespace test {

/// A chapter scene loaded once for all the cases of a suite, for suites whose cases look at the
/// scene without changing it (a load of "game" costs about a second under the sanitizers). The
/// suite's SetUpTestSuite calls `share` with the scene and mode, its TearDownTestSuite calls
/// `unshare`; the load is ChapterScene's (the shared state as at program start, the first half
/// second run). Before each case the shared statics are put back to what they were then.
class SharedChapterScene : public ::testing::Test {
protected:
    static void share(const std::string& scene, int mode) {
        eng::Log::setQuiet(true);
        eng::StaticRegistry::instance().resetAll();
        shared_ = std::make_unique<Shared>();
        std::string error;
        if (!eng::EngineModules::installAll(shared_->engine, error)) {
            shared_->failure = "engine modules not installed: " + error;
            return;
        }
        VariblesGlobal::GameMode = mode;
        if (!shared_->engine.loadSceneNow(scene)) {
            shared_->failure = "scene " + scene + " not loaded";
            return;
        }
        ChapterScene::skipOpening(shared_->engine);
        for (int i = 0; i < static_cast<int>(0.5f / ChapterScene::kDt + 0.5f); ++i) shared_->engine.frame(ChapterScene::kDt);
        shared_->statics = StaticsSnapshot::take();
    }
    static void unshare() {
        shared_.reset();
        eng::StaticRegistry::instance().resetAll();
        eng::Log::setQuiet(false);
    }

    eng::Engine& engine = shared_->engine;

    void SetUp() override {
        ASSERT_TRUE(shared_->failure.empty()) << shared_->failure;
        shared_->statics.restore();
    }

    eng::GameObject& object(const std::string& name) { return require(engine, name); }
    glm::vec3 position(const std::string& name) { return object(name).transform().position(); }

private:
    struct Shared {
        testing_support::TempFolder data;
        eng::Engine engine{ChapterScene::config(data.path())};
        std::string failure;
        StaticsSnapshot statics;
    };
    static inline std::unique_ptr<Shared> shared_;
};

} // namespace test
