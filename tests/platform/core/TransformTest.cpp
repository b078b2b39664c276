/*
 * Checks rotation, parenting and aiming of transforms with small cases whose results can be worked
 * out by hand. Objects are created directly in the engine, changed through their transform, and
 * read back without running a frame, so world values have to be up to date at once.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/TestEngine.h"

namespace {

// Compares each axis by itself, so a failure shows which one is off.
void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Placement : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("core")};
};

} // namespace

TEST_F(Placement, euler_angles_turn_forward_as_a_left_handed_y_up_world_does) {
    auto& o = engine.createObject("o");
    // Forward is +z without rotation, and a quarter turn of yaw brings it to +x.
    o.transform().setEulerAngles({0, 90, 0});
    expectNear(o.transform().forward(), {1, 0, 0});  // yaw right
    o.transform().setEulerAngles({30, 0, 0});
    EXPECT_LT(o.transform().forward().y, 0.0f) << "positive pitch looks down";
    o.transform().setEulerAngles({10, 200, 30});
    // Angles pass through a stored rotation and back, so this is in degrees with a wider
    // tolerance.
    expectNear(o.transform().eulerAngles(), {10, 200, 30}, 1e-2f);
}

TEST_F(Placement, children_follow_their_parent_and_keep_world_placement_when_asked) {
    auto& parent = engine.createObject("p");
    auto& child = engine.createObject("c", &parent);
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().setEulerAngles({0, 90, 0});
    child.transform().localPosition = {0, 0, 2};
    // The parent's yaw turns the child's local (0, 0, 2) into (2, 0, 0), and adding (10, 0, 0)
    // gives (12, 0, 0).
    expectNear(child.transform().position(), {12, 0, 0});
    child.transform().setPosition({0, 0, 0});
    expectNear(child.transform().position(), {0, 0, 0});

    auto& other = engine.createObject("other");
    other.transform().localPosition = {0, 5, 0};
    child.setParent(&other, /*keepWorld=*/true);
    expectNear(child.transform().position(), {0, 0, 0});
    child.setParent(&parent);
    // Under other, at height 5, staying at the world origin made the local position (0, -5, 0).
    // This second move does not ask to keep the world placement, so that local value is carried
    // over unchanged.
    expectNear(child.transform().localPosition, {0, -5, 0});
}

TEST_F(Placement, look_at_points_forward_at_the_target) {
    auto& o = engine.createObject("o");
    o.transform().localPosition = {1, 1, 1};
    o.transform().lookAt({1, 1, -9});
    expectNear(o.transform().forward(), {0, 0, -1});
    // The direction is then parallel to the up axis, where a rotation built from the two has no
    // sideways direction to work with.
    o.transform().lookAt({1, 11, 1});  // straight up stays defined
    expectNear(o.transform().forward(), {0, 1, 0});
}
