#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include "platform/ui/DrawList.h"

namespace {

using eng::ui::Quad;
using eng::ui::Turn2;

void expectNear(glm::vec2 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(Turn2, a_quarter_turn_about_the_centre_moves_the_corners_counter_clockwise_as_seen) {
    Quad q;
    q.min = {0, 0};
    q.max = {20, 10};
    Turn2{}.then(glm::radians(90.0f), {10, 5}).turn(q);
    ASSERT_TRUE(q.turned);
    // Window y points down: the top-left corner swings down to the lower left.
    expectNear(q.corners[0], {5, 15});
    expectNear(q.corners[1], {5, -5});
    expectNear(q.corners[2], {15, -5});
    expectNear(q.corners[3], {15, 15});
}

TEST(Turn2, a_child_turn_comes_before_its_parents_turn) {
    const glm::vec2 p{30, 0};
    const Turn2 parent = Turn2{}.then(glm::radians(90.0f), {0, 0});
    const Turn2 both = parent.then(glm::radians(-90.0f), {30, 10});
    // The child's own turn about (30, 10) takes p to (40, 10); the parent's then to (10, -40).
    expectNear(both.apply(p), {10, -40});
    const Turn2 whole = Turn2{}.then(glm::radians(360.0f), {7, 7});
    expectNear(whole.apply(p), p);
}

} // namespace
