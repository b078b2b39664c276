/*
 * These tests load chapter scenes and look at the state their start-up leaves: which of the static
 * VariblesGlobal fields are cleared, which survive, which randomly placed items remain and what
 * each mode sets. The fields outlive a scene load, so a test writes them first, loads, and then
 * reads them back. The door code's range is tested by calling the GameLoad script directly.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "flow/GameLoad.h"
#include "state/VariblesGlobal.h"
#include "support/ChapterScene.h"

namespace {

using G = VariblesGlobal;

class ChapterStart : public test::ChapterScene {};

TEST_F(ChapterStart, a_second_game_in_the_same_run_starts_afresh_but_keeps_what_the_run_found) {
    // Mode 1 matters: it leaves SpeedKick alone, as the mode cases below show, so the 250 set here
    // can be expected to survive.
    load("game", 1);
    // What a first game leaves behind when its time ran out.
    G::PlayerHide = 1, G::Death = 3, G::Ammo = 2, G::BankaEnergy = 1, G::EnergySpeed = 2;
    G::game2_OpenDoor = 1, G::game2_PosGrandPA = 1, G::Wrench = 4, G::Wrench2 = 1, G::Wrench3 = 2, G::Wrench4 = 3;
    G::carKluch = 1, G::game2_Gvozdi = 1, G::carKoleso = 2, G::carBenzin = 1, G::PauseGame = true;
    G::SelectObject = "Axe", G::SelectObjectOld = "Axe";
    // PartPistol, Camera01, CODEnumberGenerateOpen and SpeedKick must come through the second load
    // unchanged, unlike the fields above.
    G::PartPistol = 2, G::Camera01 = 1, G::CODEnumberGenerateOpen = "OPEN", G::SpeedKick = 250, G::tCanvasBlood = 1;
    G::CODEnumberGenerate = "";

    // Loads through the engine that is already running, so the fields just set are what the new
    // game meets; the frames that follow let its scripts start.
    engine.loadScene("game");
    run(0.1f);

    for (int value : {G::PlayerHide, G::Death, G::Ammo, G::BankaEnergy, G::game2_OpenDoor, G::game2_PosGrandPA, G::Wrench,
                      G::Wrench2, G::Wrench3, G::Wrench4, G::carKluch, G::game2_Gvozdi, G::carKoleso, G::carBenzin})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(G::EnergySpeed, 0.0f);
    EXPECT_FALSE(G::PauseGame);
    EXPECT_EQ(G::SelectObject, "");
    EXPECT_EQ(G::SelectObjectOld, "");
    EXPECT_EQ(G::CODEnumberGenerate.size(), 4u);
    EXPECT_EQ(G::tCanvasBlood, 1) << "the new game opens with its walk";
    // The disappearance of PromoStart marks the end of the walk, so the next check means nothing
    // unless this one holds.
    ASSERT_TRUE(runUntil([&] { return engine.find("PromoStart") == nullptr; }, 12.0f));
    EXPECT_EQ(G::tCanvasBlood, 0) << "and is alive once the walk is over";

    EXPECT_EQ(G::PartPistol, 2);
    EXPECT_EQ(G::Camera01, 1);
    EXPECT_EQ(G::CODEnumberGenerateOpen, "OPEN");
    EXPECT_EQ(G::SpeedKick, 250.0f);
}

TEST_F(ChapterStart, the_door_code_is_a_whole_number_from_1001_to_9998) {
    load("game");
    GameLoad& start = script<GameLoad>("GameLoad");
    // Both start outside the range, so the first draw replaces them.
    int low = 10000, high = 0;
    for (int i = 0; i < 20000; ++i) {
        // The upper bound is exclusive: asking for 9999 gives 9998 at most.
        int code = start.RandomNumber(1001, 9999);
        low = std::min(low, code);
        high = std::max(high, code);
    }
    EXPECT_GE(low, 1001);
    EXPECT_LE(high, 9998);
    // Nine values, 1001 to 1009, satisfy this. With 20000 draws from 8998 values, missing them all
    // has a chance of about two in a thousand million, so the random test does not fail by luck in
    // practice.
    EXPECT_LT(low, 1010) << "the whole range is drawn";
    EXPECT_GT(high, 9990);
}

TEST_F(ChapterStart, keeps_one_item_of_each_random_placement_group_and_removes_the_opening_blocker) {
    load("game");
    for (const char* tag : {"GreenKey", "RedKey", "SpawnScrewdriver", "Kusachki"})
        EXPECT_EQ(engine.findAllWithTag(tag).size(), 1u) << tag;
    // The search covers inactive objects too, so the blocker must be gone and not merely hidden.
    EXPECT_EQ(engine.scene().findIncludingInactive("PanelBlock"), nullptr);
}

// One row for each mode; `speedKick` is the value expected after the load, and 300 means the mode
// left the earlier value in place.
struct ModeCase {
    int mode;
    const char* badge;
    float speedKick;
};

class ModeCases : public ChapterStart, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeCases, show_the_mode_s_badge_and_set_the_kick) {
    G::SpeedKick = 300.0f;  // as an earlier game of the run may have left it
    load("game", GetParam().mode);
    for (const char* badge : {"icoGhost", "icoDevil", "IcoChick"}) {
        eng::GameObject* shown = engine.find(std::string("Canvas/") + badge);
        // Compares two yes/no answers, so it checks absence as well: in mode 2 icoDevil must be
        // found, icoGhost and IcoChick must not.
        EXPECT_EQ(shown != nullptr, std::string(badge) == GetParam().badge) << badge;
    }
    EXPECT_EQ(G::SpeedKick, GetParam().speedKick);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeCases,
                         ::testing::Values(ModeCase{0, "icoGhost", 300.0f}, ModeCase{1, "", 300.0f},
                                           ModeCase{2, "icoDevil", 750.0f}, ModeCase{3, "IcoChick", 250.0f}),
                         [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

} // namespace
