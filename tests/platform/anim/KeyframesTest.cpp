/*
 * Pins the values a keyframe curve gives before, at, between and after its keys, for three kinds
 * of interpolation and for both floats and vectors.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "platform/anim/Keyframes.h"

namespace {

using eng::Interpolation;
using Curve = eng::KeyframeCurve<float>;

// The keys are listed for times 1, 0 and 2, so the tests also rely on the curve sorting them. In
// order they rise from 0 to 10 and fall back to 0.
Curve curve(Interpolation how) { return Curve({{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}}, how); }

TEST(KeyframeCurve, holdsItsEndValuesOutsideItsKeys) {
    for (Interpolation how : {Interpolation::Step, Interpolation::Linear, Interpolation::Smooth}) {
        EXPECT_FLOAT_EQ(curve(how).evaluate(-1.0f), 0.0f);
        EXPECT_FLOAT_EQ(curve(how).evaluate(5.0f), 0.0f);
        EXPECT_FLOAT_EQ(curve(how).evaluate(1.0f), 10.0f);  // passes through its keys
        EXPECT_FLOAT_EQ(curve(how).duration(), 2.0f);
    }
}

TEST(KeyframeCurve, interpolatesBetweenKeysAsAsked) {
    struct Case {
        Interpolation how;
        float at;
        float expected;
    };
    // Step keeps the value of the last key passed, so 1.5 still gives 10. Linear at 0.25 gives
    // 0.25 * 10 = 2.5. Smooth at 0.1 gives 10 * (3 * 0.01 - 2 * 0.001) = 0.28, well below the
    // linear 1.0.
    const Case cases[] = {
        {Interpolation::Step, 0.9f, 0.0f},
        {Interpolation::Step, 1.5f, 10.0f},
        {Interpolation::Linear, 0.25f, 2.5f},
        {Interpolation::Linear, 1.5f, 5.0f},
        // Smooth: level at the ends (slow start), and through the peak without overshoot.
        {Interpolation::Smooth, 0.1f, 0.28f},
        {Interpolation::Smooth, 0.5f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(curve(c.how).evaluate(c.at), c.expected, 1e-4f);
    }
    EXPECT_LE(curve(Interpolation::Smooth).evaluate(0.99f), 10.0f);
}

TEST(KeyframeCurve, interpolatesVectorsByComponent) {
    eng::KeyframeCurve<glm::vec3> spin({{0.0f, {0, 0, 0}}, {1.0f, {0, 720, 0}}}, Interpolation::Linear);
    // A quarter of 720 is 180. Blending the two ends as rotations would give no turn at all, since
    // 720 degrees is the same orientation as 0.
    EXPECT_FLOAT_EQ(spin.evaluate(0.25f).y, 180.0f);  // Euler keys turn more than half a turn
}

} // namespace
