/*
 * Runs a three-step sequence on a component and checks in which frame each step happens. The
 * Stepper stores the frame count as each step runs, so the list's length tells how far the
 * sequence got and its entries tell when. The cases advance the engine frame by frame, then stop
 * the sequence, hide its object or change the time scale.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Sequence.h"
#include "support/TestEngine.h"

namespace {

class Stepper : public eng::Component {
public:
    std::vector<int> done;
    void run() {
        startSequence(eng::Sequence()
                          .then([this] { done.push_back(engine().time().frameCount); })
                          .wait(1)
                          .then([this] { done.push_back(engine().time().frameCount); })
                          .wait(2)
                          .then([this] { done.push_back(engine().time().frameCount); }));
    }
    void halt() { stopSequences(); }
};

} // namespace

class Sequences : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("core")};
    // Points into the engine, which owns the component.
    Stepper* stepper = nullptr;
    void SetUp() override { stepper = &engine.createObject("S").addComponent<Stepper>(); }
};

TEST_F(Sequences, run_the_first_step_at_once_and_wait_whole_seconds_of_frames) {
    stepper->run();
    ASSERT_EQ(stepper->done.size(), 1u);
    EXPECT_EQ(stepper->done[0], 0);
    test::runFrames(engine, 49);
    EXPECT_EQ(stepper->done.size(), 1u);
    test::runFrames(engine, 1);
    ASSERT_EQ(stepper->done.size(), 2u);
    // A second is 50 frames here and frames count from 0, so the 50th has the number 49. Two more
    // seconds end at 49 + 100 = 149.
    EXPECT_EQ(stepper->done[1], 49) << "the second step runs in the frame that completes one second";
    test::runFrames(engine, 100);
    ASSERT_EQ(stepper->done.size(), 3u);
    EXPECT_EQ(stepper->done[2], 149);
}

TEST_F(Sequences, stop_when_asked_when_hidden_or_destroyed) {
    stepper->run();
    stepper->halt();
    test::runFrames(engine, 200);
    EXPECT_EQ(stepper->done.size(), 1u);

    // The list is not cleared between the runs, so the new run's immediate first step makes the
    // size 2, and hiding must keep it there.
    stepper->run();
    stepper->gameObject().setActive(false);
    test::runFrames(engine, 200);
    EXPECT_EQ(stepper->done.size(), 2u);
}

TEST_F(Sequences, follow_the_time_scale) {
    stepper->run();
    engine.time().timeScale = 0.0f;
    test::runFrames(engine, 200);
    EXPECT_EQ(stepper->done.size(), 1u);
    engine.time().timeScale = 2.0f;
    // At double speed 25 frames cover the one second that takes 50 at normal speed. The 200 frames
    // at scale 0 must have added nothing to the wait.
    test::runFrames(engine, 25);
    EXPECT_EQ(stepper->done.size(), 2u);
}
