/*
 * Runs tap acceptance against a live engine: a component forwards its pointer events to TapRule
 * with a radius of 3, and the fixture places it, presses, lets frames pass and releases. The
 * component hands the same clickTime to both calls, so a test sends the press before the release.
 * The parameterised cases sit on the limits of distance and time; the other tests move the thing
 * between the two events or take the player away.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/TestEngine.h"
#include "world/TapRule.h"

namespace {

/// A tappable thing of radius 3 that counts its accepted taps.
class Tappable : public eng::Component {
public:
    eng::GameObject* Player = nullptr;
    float clickTime = 0.0f;
    int taps = 0;
    void onPointerDown() override { TapRule::Press(*this, Player, 3.0f, clickTime); }
    void onPointerUp() override {
        if (TapRule::Release(*this, Player, 3.0f, clickTime)) ++taps;
    }
};

class TapRuleTest : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("core")};
    eng::GameObject& player = engine.createObject("FPSController");
    eng::GameObject& thing = engine.createObject("thing");
    Tappable& tappable = thing.addComponent<Tappable>();

    void SetUp() override {
        tappable.Player = &player;
        player.transform().setPosition({10.0f, 1.0f, -4.0f});
        // 70 frames of 0.01 s add 0.7 s, so a clickTime still at 0 lies further back than the
        // longest accepted hold.
        test::runFrames(engine, 70, 0.01f);  // the clock is well past 0.3 s
    }
    /// Puts the thing at a distance from the player, along a slanted direction.
    void placeAt(float distance) {
        // The direction has length 1, so `distance` is exact: 3 gives an offset of (1.8, 0, -2.4).
        thing.transform().setPosition(player.transform().position() + glm::vec3(0.6f, 0.0f, -0.8f) * distance);
    }
    void tap(float heldSeconds) {
        engine.sendPointerDown(thing);
        // Adding 0.5 rounds to the nearest frame; a product just under 31 would otherwise be cut
        // to 30.
        test::runFrames(engine, static_cast<int>(heldSeconds * 100.0f + 0.5f), 0.01f);
        engine.sendPointerUp(thing);
    }
};

struct TapCase {
    float distance;
    float held;
    bool taken;
};

class TapCases : public TapRuleTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapCases, accept_a_tap_only_within_the_radius_and_the_time) {
    placeAt(GetParam().distance);
    tap(GetParam().held);
    EXPECT_EQ(tappable.taps, GetParam().taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, TapCases,
                         ::testing::Values(TapCase{3.0f, 0.1f, true}, TapCase{3.01f, 0.1f, false},
                                           TapCase{1.0f, 0.3f, true}, TapCase{1.0f, 0.31f, false},
                                           TapCase{3.0f, 0.3f, true}),
                         [](const auto& info) {
                             return "at_" + std::to_string(static_cast<int>(info.param.distance * 100)) + "cm_held_" +
                                    std::to_string(static_cast<int>(info.param.held * 100 + 0.5f)) + "cs";
                         });

TEST_F(TapRuleTest, a_press_out_of_reach_then_walking_in_takes_nothing) {
    placeAt(5.0f);
    engine.sendPointerDown(thing);
    placeAt(1.0f);
    engine.sendPointerUp(thing);
    EXPECT_EQ(tappable.taps, 0);
}

TEST_F(TapRuleTest, walking_out_of_reach_before_the_release_takes_nothing) {
    placeAt(2.0f);
    engine.sendPointerDown(thing);
    // No frame runs between the two events, so distance alone can refuse this tap.
    placeAt(3.5f);
    engine.sendPointerUp(thing);
    EXPECT_EQ(tappable.taps, 0);
}

TEST_F(TapRuleTest, without_a_player_nothing_is_in_reach) {
    tappable.Player = nullptr;
    placeAt(0.0f);
    tap(0.1f);
    EXPECT_EQ(tappable.taps, 0);
}

} // namespace
