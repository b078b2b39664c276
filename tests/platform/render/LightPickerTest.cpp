/*
 * Checks which lights LightPicker says reach a ball, and which it picks when more reach the ball
 * than there are slots.
 */
#include "platform/render/LightPicker.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

LightItem point(glm::vec3 position, float range, float intensity = 1.0f) {
    LightItem l;
    l.type = LightType::Point;
    l.position = position;
    l.range = range;
    l.intensity = intensity;
    return l;
}

// The limit here is 10 plus the ball's radius: with 0.5 a centre at 10.4 is reached and one at
// 10.6 is not, while a radius of 25 stretches it to 35.
TEST(LightPicker, pointLightsReachBallsWithinRangePlusRadius) {
    struct Case {
        glm::vec3 centre;
        float radius;
        bool reached;
    } cases[] = {
        {{0, 0, 9}, 0.5f, true},
        {{0, 0, 10.4f}, 0.5f, true},
        {{0, 0, 10.6f}, 0.5f, false},
        {{0, 0, 30}, 25.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LightPicker::reaches(point({0, 0, 0}, 10.0f), {c.centre, c.radius}), c.reached)
            << c.centre.z << " " << c.radius;
}

TEST(LightPicker, spotLightsReachOnlyBallsTouchingTheirCone) {
    LightItem spot = point({0, 0, 0}, 20.0f);
    spot.type = LightType::Spot;
    spot.direction = {0, 0, 1};
    // The full width of the cone, so 20 degrees to each side. A ball of 0.5 at {4, 0, 10} covers
    // about 2.7 degrees, which brings its 21.8 down to some 19.1 and inside.
    spot.spotAngle = 40.0f;
    EXPECT_TRUE(LightPicker::reaches(spot, {{0, 0, 10}, 0.5f}));
    EXPECT_TRUE(LightPicker::reaches(spot, {{4, 0, 10}, 0.5f}));   // 21.8 degrees off, less the ball
    EXPECT_FALSE(LightPicker::reaches(spot, {{6, 0, 10}, 0.5f}));  // 31 degrees off
    EXPECT_FALSE(LightPicker::reaches(spot, {{0, 0, -5}, 0.5f}));  // behind
    EXPECT_TRUE(LightPicker::reaches(spot, {{0, 0, -1}, 2.0f}));   // around the lamp itself
}

TEST(LightPicker, takesDirectionalLightsAndThenTheStrongestOfTheRest) {
    std::vector<LightItem> lights;
    // All twelve are equally strong and reach the ball at the origin, so distance alone ranks
    // them: index 0 is nearest.
    for (int i = 0; i < 12; ++i) lights.push_back(point({float(i), 0, 0}, 30.0f));
    LightItem sun;
    sun.type = LightType::Directional;
    sun.intensity = 0.1f;
    lights.push_back(sun);
    lights.push_back(point({0, 0, 0}, 30.0f, 0.0f));  // switched down to nothing
    LightPicker::Choice chosen{};
    int n = LightPicker::pick(lights, {{0, 0, 0}, 0.5f}, chosen);
    ASSERT_EQ(n, LightPicker::maxLights);
    std::vector<int> got(chosen.begin(), chosen.begin() + n);
    std::vector<int> nearestAndTheSun;
    for (int i = 0; i + 1 < LightPicker::maxLights; ++i) nearestAndTheSun.push_back(i);
    // Index 12 is the sun, which holds a slot despite its intensity of 0.1. Index 13 sits right at
    // the ball but gives no light, so it must not appear.
    nearestAndTheSun.push_back(12);
    EXPECT_EQ(got, nearestAndTheSun);
}

} // namespace
} // namespace eng
