// The settings panel of every chapter and of the main menu, the achievements panel and the
// privacy question, played by taps.
#include "frontend/MenuScenario.h"
#include "platform/ui/Text.h"
#include "state/VariblesGlobal.h"

namespace test {
namespace {

// The rows of the settings panel repeat the same part names, so their parts are addressed here by
// a path from the canvas, while objects with a name of their own are tapped by that name alone.
class MenuPanels : public MenuScenario {
protected:
    std::string label(const std::string& name) { return script<eng::ui::Text>(name).text; }
    /// A part of a row of the settings panel ("SettingValue", "SettingPlus" ...) by the row's setting.
    static std::string row(const std::string& setting, const std::string& part) {
        // The page is chosen by the setting's name, and a name no case matches falls to
        // PageScreen. A new sound or look setting therefore needs its case here, or its path leads
        // to the wrong page. For example, row("FieldOfView", "SettingPlus") gives
        // "Canvas/PanelSetup/PanelSetupBoard/PageScreen/RowFieldOfView/SettingPlus".
        const char* page = setting == "Volume" || setting == "EffectsVolume" || setting.starts_with("Caption") ? "PageSound"
                           : setting.starts_with("Sensitivity") || setting == "InvertLook"                     ? "PageLook"
                                                                                                                : "PageScreen";
        return panel(std::string(page) + "/Row" + setting + "/" + part);
    }
    static std::string panel(const std::string& part) { return "Canvas/PanelSetup/PanelSetupBoard/" + part; }
    /// The main menu, the privacy question answered in an earlier run.
    void openMain(const std::string& ads = "none") {
        // These have to be on the disk before the start, because the scene decides as it opens
        // whether to ask the privacy question.
        writePreferences({{"AdmobNPA", 0}, {"forstStart", 1}, {"SPIN", 0}});
        start("main", ads);
    }
};

// One tap moves the value by 0.05: two on plus lead from 0.4 to 0.5, one on minus back to 0.45.
TEST_F(MenuPanels, TheSettingsPanelStepsTheSensitivityAndSavesEachStep) {
    VariblesGlobal::GameMode = 0;
    start("game");
    run(1.0f);
    tap("IcoSetup");
    ASSERT_TRUE(shown("PanelSetup"));
    EXPECT_EQ(label("TextSensitivity"), "0.4");
    EXPECT_EQ(label("TextTitleSens"), "Sensibility");
    EXPECT_EQ(label("MainMenuText"), "MAIN MENU");
    tap("ButtonSensPlus");
    tap("ButtonSensPlus");
    EXPECT_EQ(label("TextSensitivity"), "0.5");
    // The save is read while the panel is still open, which shows that the step itself writes it
    // and not the closing of the panel.
    EXPECT_FLOAT_EQ(saved()["Sensitivity"].get<float>(), 0.5f);
    tap("ButtonSensMinus");
    EXPECT_EQ(label("TextSensitivity"), "0.45");
    EXPECT_FLOAT_EQ(saved()["Sensitivity"].get<float>(), 0.45f);
    tap("ButtonCloseSetup");
    // A null object means that closing removes the panel from the scene; a panel that was merely
    // hidden would still be found.
    EXPECT_EQ(object("PanelSetup"), nullptr);
}

TEST_F(MenuPanels, TheSettingsPanelShowsOnePageAtATimeAndItsRowsStepAndStoreTheirSettings) {
    start("game");
    run(1.0f);
    tap("IcoSetup");
    ASSERT_TRUE(shown(panel("PageLook")));
    EXPECT_FALSE(shown(panel("PageSound")));
    EXPECT_FALSE(shown(panel("PageScreen")));
    EXPECT_EQ(label(row("InvertLook", "SettingLabel")), "INVERT LOOK");
    EXPECT_EQ(label(row("InvertLook", "SettingValue")), "OFF");
    // The highlight is held as a sample from the open tab and compared with the other tabs, so the
    // test does not depend on the actual colour.
    const glm::vec4 chosen = script<eng::ui::Text>(panel("TabLook")).color;
    EXPECT_NE(chosen, script<eng::ui::Text>(panel("TabSound")).color) << "the open page's tab stands out";

    tap(panel("TabScreen"));
    EXPECT_TRUE(shown(panel("PageScreen")));
    EXPECT_FALSE(shown(panel("PageLook")));
    EXPECT_EQ(script<eng::ui::Text>(panel("TabScreen")).color, chosen);
    EXPECT_EQ(label(row("FieldOfView", "SettingValue")), "60°");
    // The field of view moves by 5 degrees a tap, so two taps lead from 60 to 70.
    tap(row("FieldOfView", "SettingPlus"));
    tap(row("FieldOfView", "SettingPlus"));
    EXPECT_EQ(label(row("FieldOfView", "SettingValue")), "70°");
    tap(row("FrameCap", "SettingMinus"));
    EXPECT_EQ(label(row("FrameCap", "SettingValue")), "60");
    // The engine runs with the new cap as soon as the row is tapped, before the panel closes.
    EXPECT_EQ(engine->time().frameCap, 60);

    tap(panel("TabSound"));
    // On a row with only two states the plus button switches from OFF to ON, which is stored as
    // the integer 1.
    tap(row("Captions", "SettingPlus"));
    EXPECT_EQ(label(row("Captions", "SettingValue")), "ON");
    tap("ButtonCloseSetup");
    // The values are read through the engine's own service once the panel is closed. They come
    // from rows on two different pages, so changing the page must not lose an earlier step.
    const eng::IPreferences& prefs = *engine->service<eng::IPreferences>();
    EXPECT_EQ(prefs.getFloat("FieldOfView"), 70.0f);
    EXPECT_EQ(prefs.getInt("FrameCap"), 60);
    EXPECT_EQ(prefs.getInt("Captions"), 1);
}

TEST_F(MenuPanels, TheMainMenusSettingsLeadToTheSamePanelInTheLanguageOfTheTexts) {
    // With forstStart stored as 1 the loading scene goes straight to MainMenu and leaves out the
    // introduction. The volume of 0.3 has to come back as "30%" in the panel's row.
    writePreferences({{"AdmobNPA", 0}, {"forstStart", 1}, {"SPIN", 0}, {"Volume", 0.3}});
    start("loading");
    run(0.1f);
    ASSERT_EQ(scene(), "MainMenu");
    // The language changes after the menu has loaded and before the panel opens, so the German
    // labels below show that the panel follows the language in force when it is opened.
    VariblesGlobal::SelectLanguage = "German";
    run(1.0f);
    tap("ButtonSettings");
    tap("ButtonAllSettings");
    ASSERT_TRUE(shown("PanelSetup"));
    tap(panel("TabSound"));
    EXPECT_EQ(label(row("Volume", "SettingValue")), "30%") << "the menu's slider and the row are one setting";
    EXPECT_EQ(label(row("Captions", "SettingLabel")), "UNTERTITEL");
    EXPECT_EQ(label(row("Captions", "SettingValue")), "AUS");
    tap("ButtonMainMenu");
    EXPECT_FALSE(shown("PanelSetup")) << "in a main menu the button only closes the panel";
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(MenuPanels, TheEndingsButtonsTakeTheKeysOnceTheyShow) {
    start("final");
    ASSERT_TRUE(runUntil([this] { return shown("Panel2"); }, 40.0f));
    // Called for its effect: it takes the requests made so far, so that the next call returns only
    // what the key press caused.
    requests();
    key("Return");  // the store page, focused first
    EXPECT_TRUE(asked(requests(), {{"request", "link"}}));
}

// In a chapter the button leads to the scene "main"; the tests that start in a main menu expect
// the same button to do no more than close the panel.
TEST_F(MenuPanels, TheSettingsPanelsMainMenuButtonLeavesAChapterForTheMainMenu) {
    VariblesGlobal::GameMode = 0;
    start("game");
    run(1.0f);
    tap("IcoSetup");
    tap("ButtonMainMenu");
    // The loading panel showed in the chapter's last frame; the main menu followed.
    EXPECT_TRUE(asked(requests(), {{"request", "scene"}, {"name", "main"}}));
    EXPECT_EQ(scene(), "main");
}

TEST_F(MenuPanels, InTheMainMenuTheSettingsPanelsMainMenuButtonOnlyClosesIt) {
    openMain();
    tap("IcoSetup");
    ASSERT_TRUE(shown("PanelSetup"));
    // Starting the scene is itself a scene request. It has to be taken out here, or the check at
    // the end that no scene was asked for would fail.
    requests();
    tap("ButtonMainMenu");
    run(0.2f);
    EXPECT_EQ(object("PanelSetup"), nullptr);
    // The loading panel comes with a change of scene, so its absence shows that no load has begun.
    EXPECT_EQ(object("PanelLoad"), nullptr);
    EXPECT_FALSE(asked(requests(), {{"request", "scene"}}));
}

TEST_F(MenuPanels, TheAchievementsPanelKeepsOnlyTheCheckMarksOfWhatWasEarned) {
    // Achievements 1 and 4 are earned, 2 and 3 are not, so a mix-up of the numbers or a rule that
    // treats the four alike would show.
    writeSave({{"Sensitivity", 0.4}, {"Level", 1}, {"Achievement1", 1}, {"Achievement2", 0}, {"Achievement3", 0}, {"Achievement4", 1}});
    writePreferences({{"AdmobNPA", 0}, {"forstStart", 1}, {"SPIN", 0}});
    // The run begins at the loading scene because that is where the save is read into the globals;
    // the panel is then reached through MainMenu and its extras button.
    start("loading");
    run(0.1f);
    ASSERT_EQ(scene(), "MainMenu");
    run(1.0f);
    tap("ButtonExtras");
    ASSERT_EQ(scene(), "main");
    EXPECT_FALSE(shown("PanelAchiv"));
    tap("ButtonAchievements");
    EXPECT_TRUE(shown("PanelAchiv"));
    EXPECT_TRUE(shown("Acheck1"));
    // The marks of what was not earned are removed from the scene, not hidden, so the lookup gives
    // null where shown() would only say false.
    EXPECT_EQ(object("Acheck2"), nullptr);
    EXPECT_EQ(object("Acheck3"), nullptr);
    EXPECT_TRUE(shown("Acheck4"));
    EXPECT_EQ(label("TextAchive1"), "Escape by car.");
    EXPECT_EQ(label("TextAchive2"), "Escape over the bridge.");
    EXPECT_EQ(label("TextAchive3"), "Escape by boat.");
    EXPECT_EQ(label("TextAchive4"), "Turn on the radio.");
    key("Escape");
    EXPECT_FALSE(shown("PanelAchiv"));
}

TEST_F(MenuPanels, TheMainMenuShowsStartAndTheVersion) {
    openMain();
    EXPECT_EQ(label("ButtonStart"), "START");
    EXPECT_EQ(label("TextVersion"), "ver. 1.0.0");
    // Drops the scene request of the start. The two checks below each take the list again, so each
    // sees only the tap just before it.
    requests();
    tap("ButtonRate");
    EXPECT_TRUE(asked(requests(), {{"request", "link"}, {"url", "https://play.google.com/store/apps/details?id=com.hollowmere.houseescape"}}));
    tap("ButtonExit");
    EXPECT_TRUE(asked(requests(), {{"request", "quit"}}));
    EXPECT_FALSE(engine->quitRequested());  // headless: noted, not done
}

// No preferences are written before these tests start, so no answer is stored and the question
// opens over the main menu.
class Consent : public MenuScenario {};

TEST_F(Consent, IsAskedAtTheFirstVisitAndYesWithoutAnAdvertClosesItAtOnce) {
    start("main", "none");
    ASSERT_TRUE(shown("PanelPolicy"));
    requests();
    tap("ButtonPolicyYes");
    EXPECT_FALSE(shown("PanelPolicy"));
    // The flag counts the other way round from the advert service: 0 goes with personalised
    // adverts, 1 with those that are not.
    EXPECT_EQ(VariblesGlobal::AdmobNPA, 0);
    EXPECT_EQ(preferences()["AdmobNPA"], 0);
    EXPECT_TRUE(adverts().personalised());
    EXPECT_TRUE(asked(requests(), {{"request", "consent"}, {"personalised", true}}));
}

TEST_F(Consent, YesWithAnAdvertReadyWaitsForTheAdvertToClose) {
    start("main", "ready");
    tap("ButtonPolicyYes");
    EXPECT_TRUE(adverts().isShowing());
    EXPECT_TRUE(shown("PanelPolicy"));
    // Nothing is stored while the advert shows, so a run that ended here would leave no answer
    // behind.
    EXPECT_FALSE(preferences().contains("AdmobNPA"));
    ASSERT_TRUE(runUntil([&] { return !adverts().isShowing(); }, 4.0f));
    EXPECT_FALSE(shown("PanelPolicy"));
    EXPECT_EQ(preferences()["AdmobNPA"], 0);
}

TEST_F(Consent, NoThenBackThenYesEndsAtYesWithNoPageShown) {
    start("main", "none");
    // A no needs no advert: it counts at once, and a second page takes the place of the question.
    tap("ButtonPolicyNo");
    EXPECT_EQ(VariblesGlobal::AdmobNPA, 1);
    EXPECT_FALSE(adverts().personalised());
    EXPECT_FALSE(shown("PanelPolicy"));
    EXPECT_TRUE(shown("PanelPolicyNo"));
    tap("ButtonPolicyBack");
    EXPECT_TRUE(shown("PanelPolicy"));
    EXPECT_FALSE(shown("PanelPolicyNo"));
    // The later yes has to overwrite the 1 of the no and leave both pages closed, not just the one
    // it was tapped on.
    tap("ButtonPolicyYes");
    EXPECT_EQ(VariblesGlobal::AdmobNPA, 0);
    EXPECT_FALSE(shown("PanelPolicy"));
    EXPECT_FALSE(shown("PanelPolicyNo"));
}

TEST_F(Consent, ANoIsKeptAcrossLoadsAndRunsAndTheQuestionIsNotAskedAgain) {
    start("main", "none");
    tap("ButtonPolicyNo");
    // Start leaves for another scene, so the answer has to outlast a load within the same run
    // before the next lines try a new run.
    tap("ButtonStart");
    EXPECT_EQ(VariblesGlobal::AdmobNPA, 1);

    start("loading", "none");  // the next run: the loading scene no longer says yes for the player
    EXPECT_EQ(VariblesGlobal::AdmobNPA, 1);
    EXPECT_FALSE(adverts().personalised());
    start("main", "none");
    EXPECT_FALSE(shown("PanelPolicy"));
    tap("ButtonPrivacy");  // asked again on request, reading the save file again
    EXPECT_TRUE(shown("PanelPolicy"));
}

} // namespace
} // namespace test
