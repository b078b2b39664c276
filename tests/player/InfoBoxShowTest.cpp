/*
 * Checks on a bare engine with a single canvas that InfoBoxShow lets one message box stand at a
 * time.
 */
#include "player/InfoBoxShow.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/StaticRegistry.h"
#include "state/VariblesGlobal.h"
#include "support/TestEngine.h"

namespace {

class InfoBoxShowTest : public ::testing::Test {
protected:
    // Static state outlives a test, so it is reset on both sides to keep messages from leaking
    // between tests.
    void SetUp() override { eng::StaticRegistry::instance().resetAll(); }
    void TearDown() override { eng::StaticRegistry::instance().resetAll(); }
    eng::Engine engine{test::fixtureConfig("player")};
    // Declared after engine, because members are built in order and this one is created by it.
    eng::GameObject& canvas = engine.createObject("Canvas");
};

TEST_F(InfoBoxShowTest, shows_one_box_under_the_canvas_and_drops_messages_while_it_stands) {
    EXPECT_TRUE(InfoBoxShow::Show(engine, "first"));
    EXPECT_FALSE(InfoBoxShow::Show(engine, "second"));
    eng::GameObject* box = engine.find("infobox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), &canvas);
    EXPECT_FLOAT_EQ(box->transform().localPosition.y, 2.0f) << "the template's own placement is kept";
    EXPECT_EQ(canvas.children().size(), 1u);
    EXPECT_EQ(VariblesGlobal::infoboxText, "first");

    engine.destroy(*box);
    // Destruction takes effect with the frame; after it the name is free for a new box.
    test::runFrames(engine, 1);
    EXPECT_TRUE(InfoBoxShow::Show(engine, "third"));
    EXPECT_EQ(VariblesGlobal::infoboxText, "third");
}

} // namespace
