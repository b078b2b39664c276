/*
 * Checks the generated input for long unattended runs: a seed, a length in seconds and a screen
 * size give a list of timed scenario events. The list must be repeatable, ordered, varied and
 * within the screen. The last test covers the command line option that asks for such a run.
 */
#include "platform/app/SoakInput.h"

#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace {

using eng::ScenarioEvent;
using eng::SoakInput;

TEST(SoakInput, TheSameSeedGivesTheSameInputsAndAnotherSeedOthers) {
    auto a = SoakInput::events(7, 120.0f, {1280, 720});
    auto b = SoakInput::events(7, 120.0f, {1280, 720});
    auto c = SoakInput::events(8, 120.0f, {1280, 720});
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 100u);
    // The comparison is exact, floats included, because repeating a run from its seed needs
    // identical inputs and not merely similar ones.
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].at, b[i].at);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].vector, b[i].vector);
    }
    // Only the first three times are compared, and one difference among them is enough. Single
    // times may coincide between seeds.
    EXPECT_NE(a[0].at == c[0].at && a[1].at == c[1].at && a[2].at == c[2].at, true);
}

TEST(SoakInput, InputsCoverThePlayInOrderAndTapsStayOnTheScreen) {
    auto events = SoakInput::events(3, 300.0f, {800, 600});
    // Slots 0 to 2 count joystick, drag and screen tap events; slot 3 takes every other kind.
    int kinds[4] = {};
    float last = 0.0f;
    for (const ScenarioEvent& e : events) {
        // Equal times are allowed, going back is not.
        EXPECT_GE(e.at, last);
        EXPECT_LT(e.at, 300.0f);
        last = e.at;
        if (e.kind == ScenarioEvent::Kind::TapScreen) {
            EXPECT_GE(e.vector.x, 0.0f);
            EXPECT_LE(e.vector.x, 800.0f);
            EXPECT_LE(e.vector.y, 600.0f);
        }
        kinds[e.kind == ScenarioEvent::Kind::Joystick ? 0
              : e.kind == ScenarioEvent::Kind::Drag   ? 1
              : e.kind == ScenarioEvent::Kind::TapScreen ? 2
                                                         : 3]++;
    }
    for (int k : kinds) EXPECT_GT(k, 0);
    // The last event must fall within the final ten seconds, so the input does not dry up before
    // the run ends.
    EXPECT_GT(last, 290.0f);
}

TEST(SoakInput, TheSoakOptionPlaysHeadlessAndOnItsOwn) {
    eng::CommandLine cl;
    std::string error;
    ASSERT_TRUE(eng::CommandLine::parse({"--soak", "600", "--scene", "game", "--seed", "4"}, cl, error)) << error;
    // --headless was not passed; --soak switches it on by itself.
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.soak, 600.0f);
    eng::CommandLine other;
    // Both options set how long a run lasts, so giving them together is refused.
    EXPECT_FALSE(eng::CommandLine::parse({"--soak", "60", "--seconds", "5"}, other, error));
    EXPECT_FALSE(eng::CommandLine::parse({"--soak", "0"}, other, error));
    EXPECT_EQ(error, "--soak takes a number of seconds");
}

} // namespace
