/*
 * Drives the physics world directly, without engine or scene. Objects are added with a user number
 * that hits and events give back, and with a handle for changing the object or reading its pose.
 * The events hold what the latest step found, so the tests that count them read them after each
 * step and before the next one.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr float kDt = 0.02f;

Pose at(float x, float y, float z) { return Pose{{x, y, z}}; }

class PhysicsWorldTest : public ::testing::Test {
protected:
    PhysicsWorld world;
    // Counts up so that each box gets an owner of its own, since objects that share an owner never
    // meet.
    std::uint64_t nextOwner = 1;

    // The size is given as half extents, so the default is a cube of side 1. Tests keep the
    // returned handle when they need to move, push or read the object later.
    PhysicsWorld::Handle box(std::uintptr_t user, BodyKind kind, const Pose& pose, glm::vec3 half = glm::vec3(0.5f),
                             const BodyParams& params = {}) {
        return world.add(ShapeDesc::box(half), kind, pose, user, nextOwner++, params);
    }
    // The centre lies half a unit down and the half height is 0.5, which puts the top face at y 0.
    // A unit cube at rest therefore has its centre at 0.5.
    PhysicsWorld::Handle floor(std::uintptr_t user = 100) {
        return box(user, BodyKind::Static, at(0, -0.5f, 0), {50, 0.5f, 50});
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) world.step(kDt);
    }
};

TEST_F(PhysicsWorldTest, RayStopsAtTheFirstSolidAndPassesThroughTriggers) {
    box(1, BodyKind::Trigger, at(0, 0, 3));
    box(2, BodyKind::Static, at(0, 0, 6));
    box(3, BodyKind::Static, at(0, 0, 9));
    auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 1e4f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->user, 2u);
    // Centred at 6 with a half depth of 0.5, the first solid box begins at 5.5. The trigger in
    // front of it must not end the ray.
    EXPECT_NEAR(hit->point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, RayFromInsideABoxReportsTheNextOneOnly) {
    box(1, BodyKind::Static, at(0, 0, 0), glm::vec3(1.0f));
    box(2, BodyKind::Kinematic, at(0, 0, 5));
    auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 1e4f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->user, 2u);
}

TEST_F(PhysicsWorldTest, RayHonoursItsLengthFilterAndDirection) {
    box(1, BodyKind::Static, at(0, 0, 6));
    box(2, BodyKind::Static, at(0, 0, 9));
    // The nearest face is at 5.5, just out of reach.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, 5.0f));
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, -1}, 1e4f));
    // A direction of zero length has to give a miss and not a broken result from dividing by zero.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}, 1e4f));
    // The direction need not have unit length. The filter refuses user 1, and the ray must go on
    // to the box behind it.
    auto hit = world.raycast({0, 0, 0}, {0, 0, 2}, 1e4f, [](std::uintptr_t u) { return u != 1; });
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->user, 2u);
}

TEST_F(PhysicsWorldTest, DynamicBodyFallsUnderGravityAndRestsOnTheFloor) {
    floor();
    auto body = box(1, BodyKind::Dynamic, at(0, 20, 0));
    run(1.0f);
    // Moving in steps of 0.02 s falls about 0.1 further in one second than the exact formula does,
    // which the tolerance of 0.2 allows for.
    EXPECT_NEAR(world.pose(body).position.y, 20.0f - 0.5f * 9.81f, 0.2f);
    run(3.0f);
    EXPECT_NEAR(world.pose(body).position.y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, KinematicBodyHoldsItsPlaceUntilSwitchedToDynamic) {
    floor();
    auto body = box(1, BodyKind::Kinematic, at(0, 5, 0));
    run(0.5f);
    EXPECT_FLOAT_EQ(world.pose(body).position.y, 5.0f);
    world.setKind(body, BodyKind::Dynamic);
    run(0.5f);
    // Half a second of free fall is about 1.2 units, so 5 becomes roughly 3.8.
    EXPECT_LT(world.pose(body).position.y, 4.0f);
}

TEST_F(PhysicsWorldTest, ForceActsForOneStepAndImpulseAtOnce) {
    BodyParams weightless;
    weightless.mass = 2.0f;
    weightless.useGravity = false;
    auto body = box(1, BodyKind::Dynamic, at(0, 0, 0), glm::vec3(0.5f), weightless);
    world.addForce(body, {100, 0, 0});
    world.step(kDt);
    // 100 / 2 * 0.02 gives 1 unit per second. The second step must leave it there, as a force is
    // used up by one step.
    EXPECT_NEAR(world.linearVelocity(body).x, 100.0f / 2.0f * kDt, 1e-4f);
    world.step(kDt);
    EXPECT_NEAR(world.linearVelocity(body).x, 100.0f / 2.0f * kDt, 1e-4f);
    world.addImpulse(body, {0, 0, 4});
    // An impulse changes the speed without a step: 4 / 2 = 2.
    EXPECT_NEAR(world.linearVelocity(body).z, 2.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, DampingSlowsABody) {
    BodyParams params;
    params.useGravity = false;
    params.linearDamping = 0.5f;
    auto body = box(1, BodyKind::Dynamic, at(0, 0, 0), glm::vec3(0.5f), params);
    world.setLinearVelocity(body, {10, 0, 0});
    run(1.0f);
    // Damping is the share of speed lost per second, so 0.5 leaves half of 10 after one second,
    // whatever the step length.
    EXPECT_NEAR(world.linearVelocity(body).x, 5.0f, 0.2f);
}

TEST_F(PhysicsWorldTest, TriggerReportsEnterAndExitOnceEach) {
    box(1, BodyKind::Trigger, at(0, 0, 0), glm::vec3(1.0f));
    auto mover = box(2, BodyKind::Kinematic, at(-5, 0, 0), glm::vec3(0.25f));
    int enters = 0, exits = 0;
    for (int i = 0; i <= 100; ++i) {
        // Carries the mover from -5 to 5 in steps of 0.1, in at one side of the trigger and out at
        // the other.
        world.setPose(mover, at(-5.0f + 0.1f * i, 0, 0));
        world.step(kDt);
        for (const auto& e : world.events().triggerEnters) {
            ++enters;
            // Which of the two comes first in the pair is left open.
            EXPECT_THAT((std::vector<std::uintptr_t>{e.a, e.b}), ::testing::UnorderedElementsAre(1u, 2u));
        }
        exits += static_cast<int>(world.events().triggerExits.size());
        // An overlap with a trigger is not a contact.
        EXPECT_TRUE(world.events().contacts.empty());
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(PhysicsWorldTest, RemovingAnObjectInsideATriggerHandsBackItsExit) {
    box(1, BodyKind::Trigger, at(0, 0, 0), glm::vec3(1.0f));
    auto mover = box(2, BodyKind::Kinematic, at(0, 0, 0), glm::vec3(0.25f));
    world.step(kDt);
    ASSERT_EQ(world.events().triggerEnters.size(), 1u);
    // The removed object can take part in no later step, so remove() returns the users whose
    // overlap ended with it. The caller has to pass these exits on, because the next step does not
    // report them.
    EXPECT_THAT(world.remove(mover), ::testing::ElementsAre(1u));
    world.step(kDt);
    EXPECT_TRUE(world.events().triggerExits.empty());
}

TEST_F(PhysicsWorldTest, SwitchingABodyKindKeepsItsOverlap) {
    box(1, BodyKind::Trigger, at(0, 0, 0), glm::vec3(3.0f));
    BodyParams weightless;
    weightless.useGravity = false;
    auto body = box(2, BodyKind::Kinematic, at(0, 0, 0), glm::vec3(0.25f), weightless);
    world.step(kDt);
    // Were the object taken out and put in again as new, this step would report an exit or a
    // second enter.
    world.setKind(body, BodyKind::Dynamic, weightless);
    world.step(kDt);
    EXPECT_TRUE(world.events().triggerEnters.empty());
    EXPECT_TRUE(world.events().triggerExits.empty());
}

TEST_F(PhysicsWorldTest, TouchesBeginOnceForBodiesAndNeverBetweenStatics) {
    floor(100);
    box(3, BodyKind::Static, at(0, 0.5f, 0));  // on the floor: statics never report
    auto falling = box(1, BodyKind::Dynamic, at(5, 3, 0));
    // Its underside is at 0.1, clear of the floor, so the one thing it can touch is box 3.
    auto pusher = box(2, BodyKind::Kinematic, at(-5, 0.6f, 0));
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> touches;
    for (int i = 0; i < 150; ++i) {
        // Stops at -5 + 60 * 0.07 = -0.8, where its front at -0.3 is 0.2 deep in box 3. It stays
        // there for the remaining steps, which must not report the touch again.
        world.setPose(pusher, at(-5.0f + std::min(i, 60) * 0.07f, 0.6f, 0));
        world.step(kDt);
        // Sorting each pair makes the comparison independent of the order in which the world names
        // the two.
        for (const auto& c : world.events().contacts) touches.emplace_back(std::min(c.a, c.b), std::max(c.a, c.b));
    }
    (void)falling;
    EXPECT_THAT(touches, ::testing::UnorderedElementsAre(std::make_pair(1u, 100u), std::make_pair(2u, 3u)));
}

TEST_F(PhysicsWorldTest, ObjectsOfOneOwnerNeverMeet) {
    // Both have owner 7 and lie in the same place, so nothing but the shared owner keeps the
    // trigger silent.
    auto a = world.add(ShapeDesc::box(glm::vec3(0.5f)), BodyKind::Trigger, at(0, 0, 0), 1, 7);
    world.add(ShapeDesc::box(glm::vec3(0.5f)), BodyKind::Kinematic, at(0, 0, 0), 2, 7);
    world.step(kDt);
    EXPECT_TRUE(world.events().triggerEnters.empty());
    (void)a;
}

TEST_F(PhysicsWorldTest, SphereCastIgnoresTriggersAndWhatItStartsIn) {
    floor(100);
    box(1, BodyKind::Trigger, at(0, 0.5f, 0), glm::vec3(2.0f, 0.2f, 2.0f));
    world.add(ShapeDesc::capsule(0.5f, 2.0f), BodyKind::Character, at(0, 1, 0), 2, 99);
    auto hit = world.sphereCast({0, 1, 0}, 0.5f, {0, -1, 0}, 1.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->user, 100u);
    // From height 1 the sphere's centre comes to rest at its radius of 0.5 above the floor. The
    // capsule around the start and the trigger on the way do not count.
    EXPECT_NEAR(hit->distance, 0.5f, 0.02f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
    // From above, the capsule it started inside is in the way.
    auto fromAbove = world.sphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, 1.0f);
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->user, 2u);
}

TEST_F(PhysicsWorldTest, MeshObjectsCollideAndAnswerRays) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Wound so that both triangles face up, towards the ray and the ball.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    world.add(ShapeDesc::triangles(mesh, {2, 1, 2}), BodyKind::Static, at(0, 0, 0), 100, 50);
    // The scale of 2 stretches the mesh from 5 to 10 units each way, so the point (8, 8) lies on
    // it only if the scale is applied.
    auto hit = world.raycast({8, 5, 8}, {0, -1, 0}, 1e4f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    auto ball = world.add(ShapeDesc::sphere(0.5f), BodyKind::Dynamic, at(0, 3, 0), 1, 51);
    run(2.0f);
    EXPECT_NEAR(world.pose(ball).position.y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, DebugLinesOutlineEveryObject) {
    floor();
    std::vector<DebugLine> lines;
    world.debugLines(lines);
    // A box has 12 edges.
    EXPECT_GE(lines.size(), 12u);
}

} // namespace
} // namespace eng
