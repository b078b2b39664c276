#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Subsystem.h"
#include "support/TestEngine.h"

namespace {

/// Counts the physics steps, as Bullet would see them.
class StepCounter : public eng::Subsystem {
public:
    int steps = 0;
    float stepped = 0.0f;  // seconds of physics time
    void fixedStep(float dt) override {
        ++steps;
        stepped += dt;
    }
};

/// What a script sees in its fixed update.
class FixedProbe : public eng::Component {
public:
    int calls = 0;
    std::vector<float> deltas;
    bool alwaysInStep = true;
    void fixedUpdate() override {
        ++calls;
        deltas.push_back(engine().time().deltaTime);
        alwaysInStep = alwaysInStep && engine().time().inFixedStep;
    }
};

class FixedStep : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("core")};
    StepCounter& counter = engine.addSubsystem(std::make_unique<StepCounter>());

    /// The fixed steps of each of `frames` frames of a real duration.
    std::vector<int> stepsPerFrame(float dt, int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            const int before = counter.steps;
            engine.frame(dt);
            out.push_back(counter.steps - before);
        }
        return out;
    }
};

struct FrameCase {
    float dt;
    std::vector<int> firstFrames;  // fixed steps of the first frames
    int framesForTwoSeconds;       // frames after which two seconds of game time have passed
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << "frames of " << c.dt << " s"; }

class FixedStepsForAFrameTime : public FixedStep, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FixedStepsForAFrameTime, physics_keeps_step_with_the_game_time) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(stepsPerFrame(c.dt, static_cast<int>(c.firstFrames.size())), c.firstFrames);
    stepsPerFrame(c.dt, c.framesForTwoSeconds - static_cast<int>(c.firstFrames.size()));
    EXPECT_NEAR(engine.time().time, 2.0f, 1e-4f);
    EXPECT_EQ(counter.steps, 100) << "two seconds are a hundred steps of 0.02";
    EXPECT_NEAR(counter.stepped, engine.time().time, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    FrameTimes, FixedStepsForAFrameTime,
    ::testing::Values(FrameCase{0.01f, {0, 1, 0, 1}, 200},  // a step every other frame
                      FrameCase{0.02f, {1, 1, 1, 1}, 100},  // one a frame
                      FrameCase{0.05f, {2, 3, 2, 3}, 40},   // the remainder is carried over
                      // A long frame counts as the longest one allowed (0.25 s): 12.5 steps.
                      FrameCase{0.5f, {12, 13, 12, 13}, 8}),
    [](const auto& info) { return "frames_of_" + std::to_string(static_cast<int>(std::lround(info.param.dt * 1000))) + "_ms"; });

TEST_F(FixedStep, a_long_frame_is_cut_to_the_longest_frame_allowed_and_carries_its_remainder) {
    engine.frame(0.5f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, engine.time().maximumDeltaTime);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 0.5f);
    EXPECT_FLOAT_EQ(engine.time().time, 0.25f);
    EXPECT_EQ(counter.steps, 12);
    // 0.01 s were left over: with the next 0.01 s they make a step.
    EXPECT_EQ(stepsPerFrame(0.01f, 1), std::vector<int>{1});
}

TEST_F(FixedStep, a_scaled_time_steps_physics_at_its_own_pace_and_a_pause_stops_it) {
    engine.time().timeScale = 0.5f;
    EXPECT_EQ(stepsPerFrame(0.02f, 4), (std::vector<int>{0, 1, 0, 1}));
    engine.time().timeScale = 0.0f;
    EXPECT_EQ(stepsPerFrame(0.02f, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_FLOAT_EQ(engine.time().time, 0.04f);
    engine.time().timeScale = 2.0f;
    EXPECT_EQ(stepsPerFrame(0.02f, 2), (std::vector<int>{2, 2}));
}

TEST_F(FixedStep, scripts_see_the_step_as_their_delta_time_inside_it_and_the_frame_after_it) {
    auto& probe = engine.createObject("Probe").addComponent<FixedProbe>();
    engine.frame(0.02f);  // the probe starts: no fixed update before its start
    EXPECT_EQ(probe.calls, 0);
    engine.frame(0.05f);
    EXPECT_EQ(probe.calls, 2);
    EXPECT_TRUE(probe.alwaysInStep);
    for (float d : probe.deltas) EXPECT_FLOAT_EQ(d, 0.02f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.05f);
    EXPECT_FALSE(engine.time().inFixedStep);
}

TEST_F(FixedStep, a_scene_load_starts_the_steps_afresh) {
    engine.frame(0.01f);
    ASSERT_TRUE(engine.loadSceneNow("empty"));
    EXPECT_EQ(stepsPerFrame(0.01f, 2), (std::vector<int>{0, 1})) << "the half step before the load is dropped";
}

} // namespace
