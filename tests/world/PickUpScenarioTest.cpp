/*
 * Tests item taking and dropping by playing a scripted timeline and looking at it afterwards. Each
 * test joins timed inputs and dump requests into one script, runs it with play, and then reads the
 * state, the active objects and the positions from the labelled dumps. Nothing is checked while
 * the script runs, so every moment of interest needs its own dump, placed after the input it
 * judges.
 */
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "support/GameScenario.h"

namespace {

class PickUp : public test::GameScenario {};

// The knife lies on the kitchen counter at the player's pivot height; the player stands due west.
const float kKnifeX = 19.35f, kKnifeY = 1.1f, kKnifeZ = 3.2f;

// One tap: how far west of the knife the player stands, how many seconds the press lasts, and
// whether the knife should end up in the hand.
struct TapCase {
    float distance;
    float held;
    bool taken;
};

class PickUpTaps : public PickUp, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PickUpTaps, take_the_item_only_within_three_units_and_three_tenths_of_a_second) {
    const TapCase& c = GetParam();
    // The player shares the knife's y and z, so the offset in x is the whole distance: 3.0 puts
    // him at x 16.35. The 0.01 step is needed to tell a release at 1.30 s from one at 1.31 s.
    play(teleport(0.1f, house(kKnifeX - c.distance, kKnifeY, kKnifeZ)) + line(1.0f, "\"press\":\"gm_knife\"") +
             line(1.0f + c.held, "\"release\":\"gm_knife\"") + dump(1.6f, "after", "\"gm_knife\",\"FPS_knife\""),
         {"--dt", "0.01"});
    EXPECT_EQ(state("after")["SelectObject"], c.taken ? "Knife" : "");
    EXPECT_EQ(active("after", "gm_knife"), !c.taken);
    EXPECT_EQ(active("after", "FPS_knife"), c.taken);
}

// Each limit is tried at its exact value and 0.01 beyond, with the other value well inside; both
// limits are inclusive.
INSTANTIATE_TEST_SUITE_P(Edges, PickUpTaps,
                         ::testing::Values(TapCase{3.0f, 0.1f, true}, TapCase{3.01f, 0.1f, false},
                                           TapCase{2.0f, 0.3f, true}, TapCase{2.0f, 0.31f, false}),
                         [](const auto& info) {
                             // Adding 0.5 before the cast rounds to the nearest whole number,
                             // since 3.01 * 100 may come out just under 301. The names must differ
                             // and hold only letters, digits and underscores, hence the whole
                             // units.
                             return "at_" + std::to_string(static_cast<int>(info.param.distance * 100 + 0.5f)) +
                                    "cm_held_" + std::to_string(static_cast<int>(info.param.held * 100 + 0.5f)) + "cs";
                         });

TEST_F(PickUp, a_tap_on_the_drop_icon_does_not_take_the_key_lying_behind_it) {
    // Upstairs in the bedroom: the dark key on the bedside table and the car key on the dresser.
    const std::string seen = "\"gm_KeyDark\",\"gm_keycar\",\"FPSimpulse\"";
    // The car key is taken at 1.5 s so that the icon has something to drop at 2.0 s. The tap on
    // the dark key at 3.0 s repeats the one at 2.0 s without the icon, which shows that the icon
    // alone made the difference.
    play(teleport(0.1f, house(1.2f, 4.6f, 4.2f)) + line(0.5f, "\"tap\":\"gm_KeyDark\"") +
         line(1.0f, "\"click\":\"IcoDropDown\"") + dump(1.3f, "dropped", seen) + line(1.5f, "\"tap\":\"gm_keycar\"") +
         dump(1.9f, "holding", seen) +
         // the drop icon sits over the dropped key: its tap reaches the key's release too
         line(2.0f, "\"tapScreen\":[1130,410]") + line(2.0f, "\"tap\":\"gm_KeyDark\"") + dump(2.5f, "tapped", seen) +
         line(3.0f, "\"tap\":\"gm_KeyDark\"") + dump(3.4f, "taken", seen));
    EXPECT_EQ(state("dropped")["SelectObject"], "");
    EXPECT_TRUE(active("dropped", "gm_KeyDark"));
    EXPECT_LT(glm::distance(position("dropped", "gm_KeyDark"), position("dropped", "FPSimpulse")), 1e-3f);
    EXPECT_EQ(state("holding")["SelectObject"], "keycar");

    EXPECT_EQ(state("tapped")["SelectObject"], "") << "the icon dropped the car key and took nothing";
    EXPECT_TRUE(active("tapped", "gm_keycar"));
    EXPECT_TRUE(active("tapped", "gm_KeyDark"));

    EXPECT_EQ(state("taken")["SelectObject"], "KeyDark") << "away from the icon the key is taken";
}

TEST_F(PickUp, one_info_box_at_a_time_for_five_seconds) {
    // By the shed in the yard: the petrol can (which speaks at every take) and a stun-gun part.
    const std::string seen = "\"infobox\"";
    // The box raised by the take at 0.5 s must still be up at 5.5 s and gone by 5.8 s. Had the
    // second take at 1.5 s restarted the time, it would last until about 6.5 s. The can is dropped
    // at 6.0 s so that it can be taken again.
    play(teleport(0.1f, house(-8.0f, 1.0f, -5.0f)) + line(0.5f, "\"tap\":\"gm_jerrycan\"") +
         line(1.5f, "\"tap\":\"partPistol2\"") + dump(2.0f, "second", seen) + dump(5.5f, "late", seen) +
         dump(5.8f, "gone", seen) + line(6.0f, "\"click\":\"IcoDropDown\"") + line(6.5f, "\"tap\":\"gm_jerrycan\"") +
         dump(7.0f, "again", seen));
    const json& texts = at("second")["texts"];
    EXPECT_TRUE(active("second", "infobox"));
    EXPECT_EQ(state("second")["infoboxText"], texts["Text16"]) << "the part's message was dropped";
    EXPECT_EQ(state("second")["PartPistol"], 1) << "the part counts all the same";
    EXPECT_TRUE(active("late", "infobox"));
    EXPECT_FALSE(active("gone", "infobox"));
    EXPECT_TRUE(active("again", "infobox"));
}

} // namespace
