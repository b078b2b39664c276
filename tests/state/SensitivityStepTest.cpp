/*
 * Checks the stepping of the sensitivity by 0.05 between 0.05 and 3, with results compared as
 * exact floats. Each result is rounded to hundredths, so repeated steps do not gather error and
 * the value shows as at most two decimals.
 */
#include "state/SensitivityStep.h"

#include <gtest/gtest.h>

#include "platform/services/NumberText.h"

namespace {

std::string shown(float value) { return eng::NumberText::fromFloat(value); }

TEST(SensitivityStep, StopsAtTheFloor) {
    EXPECT_EQ(SensitivityStep::Down(0.05f), 0.05f);
    EXPECT_EQ(SensitivityStep::Down(0.1f), 0.05f);
    // 0.07 less a step is 0.02, which is raised to the floor.
    EXPECT_EQ(SensitivityStep::Down(0.07f), 0.05f);
    EXPECT_EQ(SensitivityStep::Down(-2.0f), 0.05f);
}

TEST(SensitivityStep, ClimbsToThreeInEvenStepsAndStopsThere) {
    EXPECT_EQ(SensitivityStep::Up(2.0f), 2.05f);
    EXPECT_EQ(SensitivityStep::Up(2.95f), 3.0f);
    EXPECT_EQ(SensitivityStep::Up(3.0f), 3.0f);
    EXPECT_EQ(SensitivityStep::Up(2.99f), 3.0f);
    EXPECT_EQ(SensitivityStep::Down(3.0f), 2.95f);
    // 9.95 would still be too high, so the result is the upper bound.
    EXPECT_EQ(SensitivityStep::Down(10.0f), 3.0f);  // a value from elsewhere comes back into range
}

TEST(SensitivityStep, EveryValueOnTheWayShowsAsTwoDecimalsExactly) {
    float value = 0.05f;
    for (int hundredths = 10; hundredths <= 300; hundredths += 5) {
        value = SensitivityStep::Up(value);
        // Built from integers so that no float rounding enters the expected text: 285 gives "2",
        // "8" and "5", joined as 2.85.
        const std::string expected = std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
                                     std::to_string(hundredths % 10);
        ASSERT_EQ(eng::NumberText::toFloat(expected), value) << shown(value);
        ASSERT_LE(shown(value).size(), 4u) << shown(value);
    }
    // The loop above makes 59 steps, from 0.10 to 3.00, so the same number leads back to 0.05.
    for (int i = 0; i < 59; ++i) value = SensitivityStep::Down(value);
    EXPECT_EQ(value, 0.05f);
    EXPECT_EQ(shown(SensitivityStep::Up(0.1f)), "0.15");
    EXPECT_EQ(shown(SensitivityStep::Up(0.4f)), "0.45");
}

TEST(SensitivityStep, AValueHalfwayBetweenHundredthsGoesToTheEvenOne) {
    EXPECT_EQ(SensitivityStep::Up(0.135f), 0.18f);    // 0.185 -> 0.18
    EXPECT_EQ(SensitivityStep::Up(0.145f), 0.2f);     // 0.195 -> 0.20
    EXPECT_EQ(SensitivityStep::Down(0.625f), 0.58f);  // 0.575 -> 0.58
    EXPECT_EQ(SensitivityStep::Up(0.1251f), 0.18f);   // above halfway rounds up
}

} // namespace
