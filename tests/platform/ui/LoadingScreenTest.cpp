/*
 * Checks how a loading screen changes scenes, by name or by build index, and when it runs the
 * bindings of its button. The fixture loads the scene "first" and runs a frame before it looks up
 * the loader. A load is asked for at once but seen only after a further frame, so the tests run
 * one before they read the scene's name.
 */
#include <gtest/gtest.h>

#include "platform/app/EngineModules.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

namespace {

/// Counts the calls of the load button's bindings.
class LoadRecorder : public eng::Component {
public:
    // Static, so the count can still be read after the scene that held the recorder has been
    // replaced.
    static int saves;
    void Saved() { ++saves; }
};
int LoadRecorder::saves = 0;

} // namespace

ENG_REGISTER_COMPONENT(LoadRecorder)
ENG_REGISTER_ACTION(LoadRecorder, Saved)

namespace {

class LoadingScreenTest : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("loading")};
    eng::LoadingScreen* screen = nullptr;

    void SetUp() override {
        // The count outlives a test, so it has to start again from zero for each.
        LoadRecorder::saves = 0;
        ASSERT_TRUE(engine.loadSceneNow("first"));
        test::runFrames(engine, 1);
        screen = engine.find("Loader")->getComponent<eng::LoadingScreen>();
    }
};

TEST_F(LoadingScreenTest, ItsButtonLoadsTheNamedSceneBehindTheScreenThenRunsItsBindings) {
    engine.find("LoadButton")->getComponent<eng::ui::Button>()->click();
    EXPECT_TRUE(engine.scene().findIncludingInactive("Screen")->activeSelf());
    // The binding has already run here, before the frame that brings in the second scene.
    EXPECT_EQ(LoadRecorder::saves, 1);
    test::runFrames(engine, 1);
    EXPECT_EQ(engine.scene().name(), "second");
}

TEST_F(LoadingScreenTest, ByNumberItLoadsTheSceneOfThatBuildIndex) {
    screen->loadByName = false;
    screen->sceneIndex = 1;
    screen->LoadLevel();
    test::runFrames(engine, 1);
    EXPECT_EQ(engine.scene().name(), "second");
    EXPECT_EQ(LoadRecorder::saves, 1);
}

TEST_F(LoadingScreenTest, ByNameWithoutANameItDoesNothing) {
    screen->sceneName = "";
    screen->LoadLevel();
    // Gives a wrongly requested load the frame it would need to show.
    test::runFrames(engine, 1);
    EXPECT_EQ(engine.scene().name(), "first");
    EXPECT_EQ(LoadRecorder::saves, 0);
    EXPECT_FALSE(engine.scene().findIncludingInactive("Screen")->activeSelf());
}

} // namespace
