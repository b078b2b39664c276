/*
 * Checks the shortest time a frame may take, given the target rate, display sync and the player's
 * frame cap.
 */
#include "platform/app/FramePacing.h"

#include <gtest/gtest.h>

namespace {

// A cap of 0 means no cap. The expected seconds are the longer of the waits that apply, and the
// target applies only without sync: target 900 with cap 30 gives max(1/900, 1/30) = 1/30, while
// target 20 with cap 60 gives 1/20.
struct PacingCase {
    int target;
    bool vSync;
    int cap;
    double seconds;
};

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacing, TheFrameLastsAtLeastWhatTheCapOrTheTargetWithoutSyncAsks) {
    const PacingCase& c = GetParam();
    eng::Time time;
    time.targetFrameRate = c.target;
    time.vSync = c.vSync;
    time.frameCap = c.cap;
    EXPECT_DOUBLE_EQ(eng::shortestFrameSeconds(time), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePacing,
                         ::testing::Values(PacingCase{-1, true, 0, 0.0},        // the display's pace
                                           PacingCase{900, false, 0, 1.0 / 900},  // as fast as it goes
                                           PacingCase{900, false, 30, 1.0 / 30},  // the player's cap wins
                                           PacingCase{900, false, 60, 1.0 / 60},
                                           PacingCase{-1, true, 30, 1.0 / 30},    // capped under sync too
                                           PacingCase{20, false, 60, 1.0 / 20}));  // a slower target stays

} // namespace
