// The way from the program's start: the first scene loads the save before writing it, the
// introduction plays once, and a second start keeps what was earned.
#include "frontend/MenuScenario.h"
#include "state/VariblesGlobal.h"

namespace test {
namespace {

using StartScenario = MenuScenario;

// No save or preferences are written beforehand, so the values checked here are the defaults the
// first scene creates.
TEST_F(StartScenario, TheFirstStartMakesTheSavePlaysTheIntroductionAndRemembersIt) {
    start("loading");
    EXPECT_TRUE(asked(requests(), {{"request", "scene"}, {"name", "intro"}}));
    // The request is made during the start, but the scene changes only with the next frame.
    engine->frame(kDt);
    ASSERT_EQ(scene(), "intro");
    const json save = saved();
    EXPECT_EQ(save["Level"], 0);
    EXPECT_FLOAT_EQ(save["Sensitivity"].get<float>(), 0.4f);
    for (const char* key : {"Achievement1", "Achievement2", "Achievement3", "Achievement4"}) EXPECT_EQ(save[key], 0) << key;

    EXPECT_TRUE(shown("IntroPanel1"));
    EXPECT_FALSE(shown("IntroPanel2"));
    ASSERT_TRUE(runUntil([&] { return shown("IntroPanel2"); }, 12.0f));
    EXPECT_FALSE(shown("IntroPanel1"));
    ASSERT_TRUE(runUntil([&] { return shown("IntroPanel3"); }, 12.0f));
    // The introduction counts as seen only after its third panel: while that one shows, the key is
    // still missing.
    EXPECT_FALSE(preferences().contains("forstStart"));
    ASSERT_TRUE(runUntil([&] { return scene() == "MainMenu"; }, 12.0f));
    EXPECT_EQ(preferences()["forstStart"], 1);
}

TEST_F(StartScenario, SkippingTheIntroductionRecordsItAtOnceAndOpensTheMenuASecondLater) {
    start("intro");
    tap("ButtonSkip");
    EXPECT_EQ(preferences()["forstStart"], 1);
    // Together the two waits put the opening of the menu between 0.9 and 1.2 seconds after the
    // tap.
    run(0.9f);
    EXPECT_EQ(scene(), "intro");
    EXPECT_TRUE(runUntil([&] { return scene() == "MainMenu"; }, 0.3f));
}

TEST_F(StartScenario, ASecondStartKeepsLevelAchievementsAndForeignKeysAndSkipsTheIntroduction) {
    // The last key is one the game does not know. The first scene writes the save again, and that
    // must carry such keys over instead of dropping them.
    writeSave({{"Sensitivity", 0.8}, {"Level", 2}, {"Achievement1", 1}, {"Achievement2", 0}, {"Achievement3", 0},
               {"Achievement4", 1}, {"FromAnotherVersion", "kept"}});
    writePreferences({{"forstStart", 1}});
    start("loading");
    run(0.1f);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(VariblesGlobal::Level, 2);
    EXPECT_EQ(VariblesGlobal::Achievement1, 1);
    EXPECT_EQ(VariblesGlobal::Achievement4, 1);
    EXPECT_FLOAT_EQ(VariblesGlobal::Sensitivity, 0.8f);
    // The file is read again from the disk, since correct globals alone would not show that
    // writing it kept the contents.
    const json save = saved();
    EXPECT_EQ(save["Level"], 2);
    EXPECT_EQ(save["Achievement4"], 1);
    EXPECT_EQ(save["FromAnotherVersion"], "kept");
}

} // namespace
} // namespace test
