/*
 * Feeds made-up frame times to the scale and checks when it steps down, holds or steps up against
 * a budget of one sixtieth of a second.
 */
#include "platform/render/RenderScale.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr float budget = 1.0f / 60.0f;

float run(RenderScale& scale, float frameSeconds, int settlings) {
    for (int i = 0; i < settlings * RenderScale::settleFrames; ++i) scale.update(frameSeconds, budget);
    return scale.value();
}

TEST(RenderScale, slowFramesLowerTheResolutionInStepsDownToTheMinimum) {
    RenderScale scale;
    // One frame short of a settling nothing changes yet; the next call takes the first step.
    for (int i = 0; i + 1 < RenderScale::settleFrames; ++i) EXPECT_EQ(scale.update(0.05f, budget), 1.0f);
    EXPECT_EQ(scale.update(0.05f, budget), 1.0f - RenderScale::step);
    EXPECT_EQ(run(scale, 0.05f, 20), RenderScale::minimum);
}

TEST(RenderScale, quickFramesRaiseItAgainAndFramesNearTheBudgetKeepIt) {
    RenderScale scale;
    run(scale, 0.05f, 2);
    float lowered = scale.value();
    // Three settlings at 0.8 of the budget leave the value alone; 0.3 raises it.
    EXPECT_EQ(run(scale, budget * 0.8f, 3), lowered);
    EXPECT_EQ(run(scale, budget * 0.3f, 1), lowered + RenderScale::step);
    EXPECT_EQ(run(scale, budget * 0.3f, 20), 1.0f);
}

} // namespace
} // namespace eng
