/*
 * Presses the buttons of a language scene and follows the choice into the static SelectLanguage,
 * the buttons' pressable state, the click sound and the texts of the next scene. The chosen
 * language and the texts are static and outlive an engine, so the fixture resets them before the
 * load and again after the test. A click changes the selection at once, while the texts follow
 * with the next scene.
 */
#include "state/ChangeLanguage.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace {

class ChangeLanguageTest : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("state")};

    void SetUp() override {
        eng::StaticRegistry::instance().resetAll();
        ASSERT_TRUE(engine.loadSceneNow("languages"));
        test::runFrames(engine, 1);
    }
    void TearDown() override { eng::StaticRegistry::instance().resetAll(); }

    // These helpers dereference what find returns without a check, so the name must belong to an
    // object the plain search can see.
    eng::ui::Button& button(const char* name) { return *engine.find(name)->getComponent<eng::ui::Button>(); }
    std::string label(const char* name) { return engine.find(name)->getComponent<eng::ui::Text>()->text; }
    std::string effect() { return engine.find("Effects")->getComponent<eng::AudioSource>()->clip; }
    // The order is English, German, Japanese; {true, true, false} means that just the Japanese
    // button is blocked.
    std::vector<bool> pressable() {
        return {button("BtnEnglish").interactable, button("BtnGerman").interactable,
                button("BtnJapanese").interactable};
    }
};

TEST_F(ChangeLanguageTest, AtStartTheButtonsShowTheirLanguagesAndTheSceneDecidesWhichArePressable) {
    EXPECT_EQ(label("LabelEnglish"), "English");
    EXPECT_EQ(label("LabelGerman"), "German");
    EXPECT_EQ(pressable(), (std::vector<bool>{true, true, false}));
}

TEST_F(ChangeLanguageTest, TheChosenLanguagesButtonIsTheOnlyOneThatCannotBePressed) {
    ASSERT_TRUE(button("BtnGerman").click());
    EXPECT_EQ(VariblesGlobal::SelectLanguage, "German");
    EXPECT_EQ(effect(), "sounds/click.wav");
    EXPECT_EQ(pressable(), (std::vector<bool>{true, false, true}));

    // A button that is not interactable refuses the click and returns false. Choosing English then
    // frees German again.
    EXPECT_FALSE(button("BtnGerman").click());
    ASSERT_TRUE(button("BtnEnglish").click());
    EXPECT_EQ(VariblesGlobal::SelectLanguage, "English");
    EXPECT_EQ(pressable(), (std::vector<bool>{false, true, true}));
}

TEST_F(ChangeLanguageTest, TheChoiceChangesTheTextsFromTheNextSceneOn) {
    VariblesGlobalText::Fill("");
    button("BtnGerman").click();
    // The click alone leaves the filled text as it was; loading "texts" is what brings the German
    // one.
    EXPECT_EQ(VariblesGlobalText::Text29, "WIN!");
    ASSERT_TRUE(engine.loadSceneNow("texts"));
    test::runFrames(engine, 1);
    EXPECT_EQ(VariblesGlobalText::Text29, "GEWONNEN!");
}

TEST_F(ChangeLanguageTest, TheOpenAndExitButtonsShowAndHideThePanelWithAClick) {
    auto* panel = engine.scene().findIncludingInactive("PanelLanguage");
    button("BtnOpen").click();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(effect(), "sounds/click.wav");
    button("BtnExit").click();
    EXPECT_FALSE(panel->activeSelf());
}

// Stands outside the fixture, whose SetUp would first load a scene that must succeed.
TEST(ChangeLanguageScene, AnUnknownMemberOfALanguageEntryStopsTheLoadWithOneLine) {
    testing_support::LogCapture log;
    eng::Engine engine{test::fixtureConfig("state")};
    EXPECT_FALSE(engine.loadSceneNow("badlanguages"));
    // Checked with ASSERT, since the next line reads the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("colour"), std::string::npos) << log.lines()[0];
}

} // namespace
