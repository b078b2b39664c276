/*
 * Small scenes written as JSON text are used here to test hint volumes, information panels,
 * chapter titles, the opening walk, adverts and the final scene. Most tests step the engine frame
 * by frame and send trigger events or clicks themselves, then look for objects by name.
 * FinishButton works differently: it runs the whole program on scene files and reads the records
 * it dumps. Many checks depend on elapsed time, so the lengths of successive `run` calls add up
 * within a test.
 */
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/IAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "flow/FinishUi.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "support/SmallScene.h"

namespace {

// Expected wording is taken from the fields of VariblesGlobalText and not written out, so the
// checks do not depend on one language's words.
const char* kTexts = "{\"name\": \"GameLoad\", \"components\": [{\"script\": \"VariblesGlobalText\"}]}";

// The object bears its script's name, so one string serves to build it, enter it and look for it.
// The box mesh gives the volume a renderer whose hiding can be checked.
std::string hint(const std::string& script) {
    return "{\"name\": \"" + script + "\", \"components\": [{\"type\": \"BoxCollider\", \"isTrigger\": true}, "
           "{\"type\": \"MeshRenderer\", \"mesh\": \"box\"}, {\"script\": \"" + script + "\"}]}";
}

class Panels : public test::SmallScene {
protected:
    // Sends the trigger event directly, so the player need not stand in the volume. The frame
    // afterwards lets the script's changes take effect before the test looks.
    void enter(const std::string& name) {
        engine.sendTriggerEnter(object(name), object("FPSController"));
        engine.frame(kDt);
    }
    std::string text(const std::string& name) { return object(name).getComponent<eng::ui::Text>()->text; }
};

TEST_F(Panels, a_hint_lost_under_a_showing_info_box_is_gone_for_good) {
    play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + kTexts + "," + hint("HelpCar") + "," + hint("HelpShkaff"));
    enter("HelpShkaff");
    ASSERT_TRUE(exists("infobox"));
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text13);
    EXPECT_FALSE(exists("HelpShkaff")) << "each hint acts once";
    // Only one frame has passed since the box opened, so it still shows when the second hint is
    // entered.
    enter("HelpCar");
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text13) << "lost under the box";
    EXPECT_FALSE(exists("HelpCar")) << "and gone all the same";
}

TEST_F(Panels, a_hint_ignores_all_but_the_player_and_hides_its_volume) {
    play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + kTexts + "," + hint("HelpDiraPol") +
                     ",{\"name\": \"GrandMA\", \"tag\": \"Bot\"}");
    EXPECT_FALSE(object("HelpDiraPol").getComponent<eng::MeshRenderer>()->enabled());
    // The bot goes in first: the hint must survive that visit and still work when the player
    // enters afterwards.
    engine.sendTriggerEnter(object("HelpDiraPol"), object("GrandMA"));
    engine.frame(kDt);
    EXPECT_TRUE(exists("HelpDiraPol"));
    enter("HelpDiraPol");
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text22);
}

TEST_F(Panels, the_safe_zone_panel_asks_in_the_players_language_and_closes) {
    play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + kTexts + "," + hint("HelpSafeZona2"));
    enter("HelpSafeZona2");
    ASSERT_TRUE(exists("PanelSafeZone"));
    // Compares addresses, so the panel must hang under this very Canvas object.
    EXPECT_EQ(object("PanelSafeZone").parent(), &object("Canvas"));
    EXPECT_EQ(text("TextRateZone68"), VariblesGlobalText::Text33);
    EXPECT_EQ(text("TextRateSafe"), VariblesGlobalText::Text34);
    EXPECT_EQ(text("TextRateSafe2"), VariblesGlobalText::Text35);
    EXPECT_EQ(text("TextCloseBtn"), VariblesGlobalText::Text32);
    ASSERT_TRUE(object("BtnCloseRate").getComponent<eng::ui::Button>()->click());
    engine.frame(kDt);
    EXPECT_FALSE(exists("PanelSafeZone"));
}

TEST_F(Panels, the_chapter_title_shows_once_the_bar_is_home_or_after_ten_seconds_at_the_latest) {
    // Near starts 20 px from home and gets there in under a second at 24 px a second. Far starts
    // 5000 px away and would need over 200 seconds, so only the ten-second limit can bring its
    // title.
    play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas +
                     ",{\"name\": \"CanvasBlack\", \"components\": [{\"type\": \"RectTransform\"}], \"children\": ["
                     "{\"name\": \"Near\", \"components\": [{\"type\": \"RectTransform\", \"anchoredPosition\": [0, 20]}, {\"script\": \"CanvasBlack\", \"Parametr\": 1}]},"
                     "{\"name\": \"Far\", \"components\": [{\"type\": \"RectTransform\", \"anchoredPosition\": [0, -5000]}, {\"script\": \"CanvasBlack\", \"Parametr\": 2}]}]}");
    // Both titles are named Chapter1, so a search by name could not tell one from two; this counts
    // them.
    auto titles = [&] {
        int n = 0;
        engine.scene().forEach([&](eng::GameObject& o) { n += o.name() == "Chapter1"; });
        return n;
    };
    run(2.0f);
    EXPECT_EQ(titles(), 1) << "the near bar came home at 24 px a second";
    EXPECT_LE(std::fabs(object("Near").getComponent<eng::ui::RectTransform>()->anchoredPosition.y), 4.0f);
    // The time is now 9.5 s, just short of the limit; the next run takes it to 10.1 s.
    run(7.5f);
    EXPECT_EQ(titles(), 1);
    run(0.6f);
    EXPECT_EQ(titles(), 2) << "the far bar's title after 10 s";
    EXPECT_EQ(object("Chapter1").parent(), &object("CanvasBlack"));
    run(1.0f);
    EXPECT_EQ(titles(), 2) << "each bar shows its title once";
}

class Endings : public test::SmallScene {
protected:
    // Lays out the final scene with both finish panels, the car's looping engine sound and the
    // trigger that stands for the arrival. The names must match what the tests look up, and the
    // button's onClick finds its target by the name FinishUi.
    void playFinal() {
        play("final", test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + kTexts +
                          ",{\"name\": \"BMWX54\", \"components\": [{\"type\": \"AudioSource\", \"clip\": \"sounds/carEngine.wav\", \"loop\": true}]}"
                          ",{\"name\": \"trigger\", \"components\": [{\"type\": \"BoxCollider\", \"isTrigger\": true}, {\"type\": \"MeshRenderer\"}, {\"script\": \"trigger\"}]}"
                          ",{\"name\": \"FinishUi\", \"components\": [{\"type\": \"RectTransform\"}, {\"script\": \"FinishUi\"}], \"children\": ["
                          "{\"name\": \"Panel\", \"components\": [{\"type\": \"RectTransform\"}], \"children\": ["
                          "  {\"name\": \"FinishText\", \"components\": [{\"type\": \"RectTransform\"}, {\"type\": \"Text\"}]},"
                          "  {\"name\": \"ImageText\", \"components\": [{\"type\": \"RectTransform\"}]}]},"
                          "{\"name\": \"Panel2\", \"components\": [{\"type\": \"RectTransform\"}], \"children\": ["
                          "  {\"name\": \"TextRate\", \"components\": [{\"type\": \"RectTransform\"}, {\"type\": \"Text\"}]},"
                          "  {\"name\": \"MainMenu\", \"components\": [{\"type\": \"RectTransform\"}, {\"type\": \"Image\"}, {\"type\": \"Button\", \"onClick\": [{\"target\": \"FinishUi\", \"call\": \"ButtonMainMenu\"}]}], \"children\": ["
                          "    {\"name\": \"TextMain\", \"components\": [{\"type\": \"RectTransform\"}, {\"type\": \"Text\"}]}]}]}]}");
    }
    std::string text(const std::string& name) { return object(name).getComponent<eng::ui::Text>()->text; }
};

TEST_F(Endings, the_finish_panels_come_when_the_car_arrives_and_the_engine_fades) {
    playFinal();
    // The texts are already filled in while their panels are hidden: `object` reaches inactive
    // objects, whereas `exists` is false for them.
    EXPECT_EQ(text("FinishText"), VariblesGlobalText::Text29);
    EXPECT_EQ(text("TextRate"), VariblesGlobalText::Text30);
    EXPECT_EQ(text("TextMain"), VariblesGlobalText::Text31);
    EXPECT_FALSE(exists("Panel"));
    EXPECT_FALSE(exists("Panel2"));
    run(3.0f);
    EXPECT_FALSE(exists("Panel")) << "not before the arrival";

    engine.sendTriggerEnter(object("trigger"), object("FPSController"));
    engine.frame(kDt);
    EXPECT_TRUE(exists("Panel"));
    run(0.5f);
    // The fade takes about one unit of volume a second, so half a second after the arrival about
    // half is left.
    EXPECT_NEAR(object("BMWX54").getComponent<eng::AudioSource>()->volume, 0.5f, 0.03f);
    // This makes about 4.5 s since the arrival, and the next run makes 5.1 s, so the change from
    // ImageText to Panel2 is held to the time around five seconds.
    run(4.0f);
    EXPECT_FALSE(exists("Panel2"));
    EXPECT_TRUE(exists("ImageText"));
    run(0.6f);
    EXPECT_TRUE(exists("Panel2"));
    EXPECT_FALSE(exists("ImageText"));
    EXPECT_LE(object("BMWX54").getComponent<eng::AudioSource>()->volume, 0.0f);
}

struct AdsCase {
    const char* mode;
    bool earned;
};

// Each case runs the complete program with its own `--ads` mode, so the button's click, the video
// and the scene change go through the real path.
class FinishButton : public test::SmallScene, public ::testing::WithParamInterface<AdsCase> {};

TEST_P(FinishButton, goes_back_to_main_whether_or_not_a_video_was_watched_to_its_end) {
    write("final", test::playerAt(0, 1, 0) + "," + test::kCanvas +
                       ",{\"name\": \"FinishUi\", \"components\": [{\"type\": \"RectTransform\"}, {\"script\": \"FinishUi\"}], \"children\": ["
                       "{\"name\": \"MainMenu\", \"components\": [{\"type\": \"RectTransform\"}, {\"type\": \"Image\"}, "
                       "{\"type\": \"Button\", \"onClick\": [{\"target\": \"FinishUi\", \"call\": \"ButtonMainMenu\"}]}]}]}");
    write("main", "{\"name\": \"MenuMarker\"}");
    const auto script = root.path() / "s.jsonl";
    const auto dump = root.path() / "d.jsonl";
    // The click comes at 1 s. The dump at 1.5 s catches a video still playing, and the one at 8 s
    // comes after it has ended.
    testing_support::writeText(script, "{\"at\":1,\"click\":\"MainMenu\"}\n{\"at\":1.5,\"dump\":\"during\"}\n{\"at\":8,\"dump\":\"after\"}\n");
    setenv("GAME_RESOURCE_DIR", root.path().c_str(), 1);
    const int status = eng::runGame({"--headless", "--scene", "final", "--ads", GetParam().mode, "--script", script.string(),
                                     "--dump", dump.string(), "--data-dir", (root.path() / "data").string()});
    // Cleared before the first ASSERT, because a failed one returns at once and would leave the
    // variable set for later tests in this process.
    unsetenv("GAME_RESOURCE_DIR");
    ASSERT_EQ(status, 0);
    std::vector<nlohmann::json> records;
    std::istringstream lines(testing_support::readText(dump));
    // The dump holds one JSON object a line in the order taken, so record 0 is "during" and record
    // 1 is "after".
    for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
    ASSERT_GE(records.size(), 2u);
    // With no advert to show, the click leads straight on, and the menu scene is already there at
    // the first dump.
    const bool video = std::string(GetParam().mode) != "none";
    EXPECT_EQ(records[0]["scene"], video ? "final" : "main") << "a video first when one is ready";
    EXPECT_EQ(records[1]["scene"], "main");
}

INSTANTIATE_TEST_SUITE_P(Adverts, FinishButton,
                         ::testing::Values(AdsCase{"ready", true}, AdsCase{"skip", false}, AdsCase{"none", false}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(Endings, without_the_menu_scene_the_button_leaves_the_ending_as_it_is) {
    playFinal();
    // Calls the handler that follows the advert directly. This scene folder was given no "main"
    // scene, so the load cannot succeed and the loading panel stays up.
    object("FinishUi").getComponent<FinishUi>()->OnButtonMainMenu(true);
    engine.frame(kDt);
    EXPECT_EQ(engine.scene().name(), "final");
    EXPECT_TRUE(exists("PanelLoad"));
}

TEST_F(Endings, the_car_speeds_up_to_sixty_and_then_moves_every_other_frame) {
    // Starting at 59.99 makes the first frame cross the limit. The speed grows by 0.06 a frame:
    // 59.99 becomes 60.05 and the car moves; the next frame only cuts it to 60; the one after
    // moves at 60.06.
    play("final", "{\"name\": \"BMWX54\", \"components\": [{\"script\": \"bmwx5\", \"Speed\": 59.99}]}");
    // Its first frame took the speed past 60 while it moved.
    EXPECT_NEAR(position("BMWX54").x, 60.05f * kDt, 1e-3f);
    const float x1 = position("BMWX54").x;
    engine.frame(kDt);  // cut back to 60, standing
    EXPECT_FLOAT_EQ(position("BMWX54").x, x1);
    engine.frame(kDt);
    EXPECT_NEAR(position("BMWX54").x - x1, 60.06f * kDt, 1e-3f);
}

TEST_F(Endings, the_film_camera_crashes_twice_then_turns_round_and_settles_facing_the_road) {
    play("final", "{\"name\": \"CameraFinish\", \"rotation\": [0, 180, 0], \"components\": [{\"script\": \"CameraFinish\"}]}");
    // The runs add up to 1.1, 1.65 and 2.95 s, which puts the second crash between the first two
    // marks and ends just before the turn begins.
    run(1.1f);
    EXPECT_TRUE(exists("SoundBoxCrash"));
    EXPECT_FALSE(exists("SoundBoxCrash2"));
    run(0.55f);
    EXPECT_TRUE(exists("SoundBoxCrash2"));
    run(1.3f);
    EXPECT_NEAR(object("CameraFinish").transform().eulerAngles().y, 180.0f, 0.01f) << "still for 3 s";
    run(30.0f);
    float yaw = object("CameraFinish").transform().eulerAngles().y;
    // `remainder` brings the difference into -180 to 180, so a yaw of -270 counts as 90.
    EXPECT_NEAR(std::remainder(yaw - 90.0f, 360.0f), 0.0f, 1.0f) << "it settles along +x, where the car goes";
}

TEST_F(Panels, the_opening_walk_holds_the_game_back_behind_bars_until_it_reaches_the_bench) {
    // The bench is 14 units away and the agent walks 2 a second, about 7 s in all. After 3 s it
    // should be near x = 0, hence the bound of -1 below, and the 10 s allowed after that leave
    // room to spare.
    play("game", std::string(test::kFloor) + "," + test::kCanvas +
                     ",{\"name\": \"benchCushion782q1\", \"position\": [8, 0.4, 0]}"
                     ",{\"name\": \"PromoStart\", \"position\": [-6, 0, 0], \"components\": [{\"type\": \"NavAgent\", \"speed\": 2}, {\"script\": \"PromoStart\"}]}",
         "{\"navigation\": {\"agentRadius\": 0.4}}");
    // The field is 1 for as long as the walk lasts and returns to 0 when PromoStart goes.
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
    ASSERT_TRUE(exists("CanvasBlack"));
    EXPECT_EQ(object("CanvasBlack").parent(), &object("Canvas"));
    run(3.0f);
    EXPECT_TRUE(exists("PromoStart"));
    EXPECT_GT(position("PromoStart").x, -1.0f) << "walking to the bench";
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
    ASSERT_TRUE(runUntil([&] { return !exists("PromoStart"); }, 10.0f));
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
    EXPECT_FALSE(exists("CanvasBlack"));
}

TEST_F(Panels, game_time_stands_still_while_an_advert_covers_the_screen) {
    play("game", test::playerAt(0, 1, 0));
    auto* ads = engine.service<eng::IAdverts>();
    ASSERT_TRUE(ads->isRewardedReady());
    run(1.0f);
    const float before = engine.time().time;
    bool finished = false;
    // The callback writes to a local variable, so the test must wait for it before returning.
    ads->showRewarded([&](bool) { finished = true; });
    // `run` counts frames, which go on during the video, while the engine's game time must not
    // advance with them.
    run(2.0f);
    EXPECT_NEAR(engine.time().time, before, 0.03f) << "paused under the video";
    ASSERT_TRUE(runUntil([&] { return finished; }, 5.0f));
    run(1.0f);
    EXPECT_NEAR(engine.time().time - before, 1.0f, 0.05f) << "and running again after it";
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
}

} // namespace
