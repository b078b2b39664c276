// The character viewer and the way to a chapter with the keyboard alone.
#include "frontend/MenuScenario.h"
#include "pursuers/ChInfoPa.h"
#include "platform/ui/FocusNavigator.h"

namespace test {
namespace {

class CharacterViewer : public MenuScenario {
protected:
    // Adds up three truth values, so 1 means exactly one figure is visible, whichever it is.
    int figuresShown() { return shown("Pa") + shown("Ma") + shown("Dog"); }
};

TEST_F(CharacterViewer, OpensOnOneTurningFigureWithItsCatchCameraHidden) {
    start("infocharacter");
    run(0.5f);
    EXPECT_EQ(figuresShown(), 1);
    for (const char* camera : {"CameraGrandPA", "CameraGrandMA", "CameraDogPA"}) EXPECT_FALSE(shown(camera)) << camera;
    // Which figure opens first is left open above, so the test picks one before it measures the
    // turning.
    tap("ButtonGrandpa");
    EXPECT_TRUE(shown("Pa"));
    EXPECT_EQ(figuresShown(), 1);
    const float before = script<ChInfoPa>("Pa").Yrot;
    run(1.0f);
    // The figure turns by about 40 degrees a second. Only the difference is checked, so the angle
    // it starts from does not matter.
    EXPECT_NEAR(script<ChInfoPa>("Pa").Yrot - before, 40.0f, 1.5f);
}

TEST_F(CharacterViewer, TheSonsButtonShowsAFigureAfterTheVideoOrAtOnceWithoutOne) {
    start("infocharacter", "ready");
    tap("ButtonSon");
    EXPECT_TRUE(adverts().isShowing());
    // While the video plays no figure is shown; the new one appears with a frame after it has
    // closed.
    EXPECT_EQ(figuresShown(), 0);
    ASSERT_TRUE(runUntil([&] { return !adverts().isShowing(); }, 6.0f));
    engine->frame(kDt);
    EXPECT_EQ(figuresShown(), 1);

    // A second start within the test gives a fresh viewer with no advert to show, where the same
    // tap takes effect without a wait.
    start("infocharacter", "none");
    tap("ButtonSon");
    EXPECT_EQ(figuresShown(), 1);
}

TEST_F(CharacterViewer, BackShowsAnAdvertFirstAndOpensTheMenuWhenItCloses) {
    start("infocharacter", "ready");
    tap("ButtonBack");
    run(1.0f);
    // A second after the tap the viewer is still open, because the change of scene waits for the
    // advert to close.
    EXPECT_EQ(scene(), "infocharacter");
    ASSERT_TRUE(runUntil([&] { return scene() == "MainMenu"; }, 3.0f));
}

TEST_F(CharacterViewer, TheMainMenusCharactersButtonOpensItAfterAnAdvert) {
    writePreferences({{"AdmobNPA", 0}, {"SPIN", 0}});
    start("main", "ready");
    tap("ButtonCharacters");
    EXPECT_TRUE(adverts().isShowing());
    ASSERT_TRUE(runUntil([&] { return scene() == "infocharacter"; }, 4.0f));
}

using Keyboard = MenuScenario;

TEST_F(Keyboard, ReachesChapterOneFromTheFirstSceneWithKeysAlone) {
    start("loading", "none");
    key("Return");  // skips the introduction
    // Skipping opens the menu about a second later, so two seconds leave room for it.
    ASSERT_TRUE(runUntil([&] { return scene() == "MainMenu"; }, 2.0f));
    run(1.0f);
    key("Down");  // the chapter cards
    key("Return");
    run(1.2f);
    ASSERT_TRUE(shown("ChapterCard1"));
    // Tab steps from the first card to the second and Up goes back, so the Return that follows
    // opens chapter one.
    key("Tab");
    EXPECT_EQ(script<eng::ui::FocusNavigator>("Canvas").focused()->name(), "ChapterCard2");
    key("Up");
    key("Return");
    EXPECT_TRUE(runUntil([&] { return scene() == "game"; }, 1.5f));
}

TEST_F(Keyboard, MovesTheFocusOnlyAmongButtonsThatCanBePressedNow) {
    start("main", "none");
    // The reference belongs to this scene's canvas and would not outlast a load; the test stays in
    // one scene throughout.
    auto& navigator = script<eng::ui::FocusNavigator>("Canvas");
    // The privacy question covers the menu: only its two buttons take the focus.
    std::vector<std::string> names;
    for (eng::GameObject* o : navigator.candidates()) names.push_back(o->name());
    // Comparing the whole list also checks its order, in which Yes comes before No.
    EXPECT_EQ(names, (std::vector<std::string>{"ButtonPolicyYes", "ButtonPolicyNo"}));
    key("Right");
    EXPECT_EQ(navigator.focused()->name(), "ButtonPolicyNo");
    key("Return");
    EXPECT_TRUE(shown("PanelPolicyNo"));
    key("Escape");  // back to the question
    EXPECT_TRUE(shown("PanelPolicy"));
    // The pad's button presses what has the focus, as Return does. Going back put the focus on Yes
    // again, so this closes the question.
    key("PadSouth");
    EXPECT_FALSE(shown("PanelPolicy"));
    // Behind it the prize wheel opened by itself, as at every first start; Escape closes it.
    EXPECT_TRUE(shown("PanelWheel"));
    EXPECT_EQ(navigator.focused()->name(), "ButtonCloseWheel");
    key("Escape");
    EXPECT_FALSE(shown("PanelWheel"));
    // When a covering panel closes, the focus returns to the menu behind it and does not stay on a
    // button that is gone.
    EXPECT_EQ(navigator.focused()->name(), "ButtonStart");
    key("PadDown");
    EXPECT_EQ(navigator.focused()->name(), "ButtonCharacters");
}

} // namespace
} // namespace test
