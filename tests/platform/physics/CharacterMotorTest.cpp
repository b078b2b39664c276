/*
 * Moves a capsule through a small physics world of boxes and checks how it walks, slides, climbs,
 * falls and reports its hits. The fixture lays a floor with its top at y = 0; a test adds its
 * obstacles with solid, places the character with spawn and then moves it in steps of 0.02 s.
 * Positions are mostly checked at the feet, half the height below the centre that the motor works
 * with.
 */
#include "platform/physics/CharacterMotor.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr float kDt = 0.02f;
// Given both to the character's body and to its motor, so that the motor can tell its own shape
// from the others.
constexpr std::uintptr_t kMe = 1;

class CharacterMotorTest : public ::testing::Test {
protected:
    // Declared before the motor that works on it, so the motor is destroyed first.
    PhysicsWorld world;
    // Counts up so that every solid gets its own number; the character uses 1, below the start.
    std::uint64_t owner = 10;
    MotorSettings settings;  // radius 0.5, height 2, step 0.3, slope 45
    std::unique_ptr<CharacterMotor> motor;

    void SetUp() override { solid({0, -0.5f, 0}, {50, 0.5f, 50}); }

    void solid(const glm::vec3& center, const glm::vec3& half, std::uintptr_t user = 100) {
        world.add(ShapeDesc::box(half), BodyKind::Static, Pose{center}, user, owner++);
    }
    void spawn(const glm::vec3& feet) {
        glm::vec3 center = feet + glm::vec3(0, settings.height / 2, 0);
        // The body comes first because the motor needs its handle, and both start from the same
        // centre.
        auto h = world.add(ShapeDesc::capsule(settings.radius, settings.height), BodyKind::Character, Pose{center}, kMe, 1);
        motor = std::make_unique<CharacterMotor>(world, h, kMe, settings, center);
    }
    glm::vec3 feet() const { return motor->center() - glm::vec3(0, settings.height / 2, 0); }
    // Walks like the player does: a horizontal velocity, and a push down to keep on the ground.
    MotorMove walk(const glm::vec3& velocity, float seconds) {
        MotorMove last;
        // Adding 0.5 rounds to the nearest whole step. A quotient of 49.99 would otherwise be cut
        // to 49 steps instead of 50.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i)
            last = motor->move((velocity + glm::vec3(0, -2.0f, 0)) * kDt);
        return last;
    }
};

TEST_F(CharacterMotorTest, WalksAtTheSpeedItIsMovedAndStandsOnTheFloor) {
    spawn({0, 0, 0});
    MotorMove last = walk({4, 0, 0}, 1.0f);
    EXPECT_NEAR(feet().x, 4.0f, 0.05f);
    EXPECT_NEAR(feet().y, 0.0f, 0.03f);
    EXPECT_TRUE(last.below);
    EXPECT_FALSE(last.sides);
    EXPECT_TRUE(motor->grounded());
}

TEST_F(CharacterMotorTest, IsStoppedByAWallItWalksInto) {
    solid({3, 1.5f, 0}, {0.5f, 1.5f, 5});
    spawn({0, 0, 0});
    MotorMove last = walk({4, 0, 0}, 1.0f);
    // The wall's near face is at 3 - 0.5 = 2.5, so the centre stops one radius before it, at 2.
    // Without the wall it would reach 4.
    EXPECT_NEAR(feet().x, 2.5f - settings.radius, 0.03f);
    EXPECT_NEAR(feet().z, 0.0f, 1e-3f);
    EXPECT_TRUE(last.sides);
    EXPECT_TRUE(last.below);
}

TEST_F(CharacterMotorTest, SlidesAlongAWallInsteadOfStopping) {
    solid({3, 1.5f, 0}, {0.5f, 1.5f, 20});
    spawn({0, 0, 0});
    walk({3, 0, 3}, 1.0f);
    EXPECT_NEAR(feet().x, 2.0f, 0.03f);
    // Free movement would give 3 along z, so little may be lost to rubbing along the wall.
    EXPECT_GT(feet().z, 2.5f);
}

TEST_F(CharacterMotorTest, StopsInACornerWithoutShaking) {
    solid({3, 1.5f, 0}, {0.5f, 1.5f, 20});
    solid({0, 1.5f, 3}, {20, 1.5f, 0.5f});
    spawn({0, 0, 0});
    walk({3, 0, 3}, 1.0f);
    glm::vec3 corner = feet();
    // Keeps pushing into the corner for ten more steps; a motor thrown from one wall to the other
    // would move here.
    walk({3, 0, 3}, 0.2f);
    EXPECT_NEAR(glm::length(feet() - corner), 0.0f, 1e-3f);
    EXPECT_NEAR(corner.x, 2.0f, 0.03f);
    EXPECT_NEAR(corner.z, 2.0f, 0.03f);
}

struct StepCase {
    float height;
    bool climbs;
};

class CharacterMotorStepTest : public CharacterMotorTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterMotorStepTest, ClimbsStepsUpToTheStepOffsetOnly) {
    float h = GetParam().height;
    // Half the height serves as centre and half size, so the step stands on the floor with its top
    // at h. Its front is at x = 2.
    solid({4, h / 2, 0}, {2, h / 2, 5});
    spawn({0, 0, 0});
    walk({2, 0, 0}, 2.0f);
    if (GetParam().climbs) {
        EXPECT_NEAR(feet().y, h, 0.03f);
        EXPECT_GT(feet().x, 3.0f);
        EXPECT_TRUE(motor->grounded());
    } else {
        EXPECT_NEAR(feet().y, 0.0f, 0.03f);
        EXPECT_LT(feet().x, 2.0f - settings.radius + 0.05f);
    }
}

// A height of 0.3 equals the step offset and still has to be climbed, while 0.35 must already
// block.
INSTANTIATE_TEST_SUITE_P(Heights, CharacterMotorStepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.3f, true}, StepCase{0.35f, false},
                                           StepCase{0.45f, false}, StepCase{1.0f, false}));

TEST_F(CharacterMotorTest, FallsUnderGravityAndLands) {
    spawn({0, 5, 0});
    glm::vec3 velocity(0.0f);
    float t = 0.0f;
    while (!motor->grounded() && t < 3.0f) {
        velocity.y -= 9.81f * kDt;
        motor->move(velocity * kDt);
        t += kDt;
        // Only the step at about 0.5 s falls in this window. Free fall gives 5 - 0.5 * 9.81 *
        // 0.25, about 3.77, and the tolerance takes up the error of moving in steps.
        if (t > 0.49f && t < 0.51f) {
            EXPECT_NEAR(feet().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
        }
    }
    EXPECT_TRUE(motor->grounded());
    EXPECT_NEAR(t, std::sqrt(2.0f * 5.0f / 9.81f), 0.05f);
    EXPECT_NEAR(feet().y, 0.0f, 0.03f);
}

TEST_F(CharacterMotorTest, HitsACeilingWhenRising) {
    solid({0, 3, 0}, {5, 0.5f, 5});
    spawn({0, 0, 0});
    // The head starts at 2 and the ceiling's underside is at 2.5, so just half of this move is
    // free.
    MotorMove move = motor->move({0, 1, 0});
    EXPECT_TRUE(move.above);
    EXPECT_NEAR(motor->center().y + settings.height / 2, 2.5f, 0.02f);
}

TEST_F(CharacterMotorTest, WalksUpGentleSlopesButNotSteepOnes) {
    auto ramp = [&](float degrees, float z) {
        world.add(ShapeDesc::box({2, 0.1f, 3}), BodyKind::Static,
                  Pose{{3, 0, z}, glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1))}, 200, owner++);
    };
    // Returns the highest point and not the last, since the character may walk over the ramp's end
    // and drop within these 150 steps.
    auto highestOnTheWay = [&] {
        float highest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            motor->move(glm::vec3(2, -2, 0) * kDt);
            highest = std::max(highest, feet().y);
        }
        return highest;
    };
    ramp(30.0f, 0.0f);
    // Lies 20 away along z, so that neither ramp is in the way on the other's walk.
    ramp(60.0f, 20.0f);
    spawn({0, 0, 0});
    EXPECT_GT(highestOnTheWay(), 0.9f);
    motor->setCenter({0, settings.height / 2, 20});
    EXPECT_LT(highestOnTheWay(), 0.5f);
}

TEST_F(CharacterMotorTest, IsPushedOutOfASolidItWasPutInside) {
    solid({0.6f, 1, 0}, {0.5f, 1, 0.5f});
    spawn({0, 0, 0});
    motor->move({0, -0.01f, 0});
    // The box begins at x = 0.1, so a capsule of radius 0.5 at x = 0 overlaps it by 0.4. A tiny
    // move has to be enough to put the centre at -0.4 or beyond.
    EXPECT_LT(motor->center().x, 0.1f - settings.radius + 0.02f);
}

TEST_F(CharacterMotorTest, ReportsWhatItRanIntoAndSkipsFilteredObjects) {
    solid({3, 1.5f, 0}, {0.5f, 1.5f, 5}, 300);
    solid({1.5f, 1.5f, 0}, {0.2f, 1.5f, 5}, 301);
    spawn({0, 0, 0});
    // A filter returns true for what the motor should collide with. The skipped wall stands in
    // front of the other, so the far one is reached only by passing through it.
    PhysicsWorld::Filter ignoreNear = [](std::uintptr_t u) { return u != 301; };
    MotorMove last;
    bool hitWall = false;
    for (int i = 0; i < 50; ++i) {
        last = motor->move(glm::vec3(0.08f, -0.04f, 0), ignoreNear);
        for (const auto& h : last.hits) {
            EXPECT_NE(h.user, 301u);
            if (h.user == 300) {
                hitWall = true;
                EXPECT_NEAR(h.normal.x, -1.0f, 1e-3f);
                // The step also points down, which would make x about 0.89 in its full direction.
                // A value of 1 means that the sideways part is reported by itself.
                EXPECT_NEAR(h.moveDirection.x, 1.0f, 1e-3f);
            }
        }
    }
    EXPECT_TRUE(hitWall);
}

TEST_F(CharacterMotorTest, ResizingKeepsTheCentre) {
    spawn({0, 0, 0});
    MotorSettings crouched = settings;
    crouched.height = 1.0f;
    motor->setSettings(crouched);
    // Keeping the centre at 1 with half the height leaves the feet 0.5 above the floor. The walk
    // below pushes the character down until the centre is at 0.5.
    EXPECT_FLOAT_EQ(motor->center().y, 1.0f);
    walk({0, 0, 0}, 0.5f);
    EXPECT_NEAR(motor->center().y, 0.5f, 0.03f);
}

} // namespace
} // namespace eng
