/*
 * Runs the yard scene in a real engine and checks navigation from the bake at load to agents that
 * walk, stop, warp and touch doors. Tests give orders through the NavAgent component, let frames
 * pass and then read the object's transform, so they cover the whole way from the order to the
 * moved object. The last test leaves navigation out and expects the agent to refuse its orders.
 */
#include "platform/nav/NavigationSystem.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/LogCapture.h"
#include "support/Require.h"
#include "support/TestEngine.h"

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;

namespace {

/// Counts the bodies that ran into its object.
class ContactCounter : public eng::Component {
public:
    // Gets one entry for each contact, so a name can appear more than once.
    std::vector<std::string> touchedBy;
    void onContact(const eng::Contact& c) override { touchedBy.push_back(c.other->name()); }
};

} // namespace

// Makes the class known to the scene loader by name. The yard's Door carries one, which the door
// test reads.
ENG_REGISTER_COMPONENT(ContactCounter)

namespace {

constexpr float kDt = 0.02f;

float pathLength(const std::vector<glm::vec3>& path) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    return total;
}

class NavigationSystemTest : public ::testing::Test {
protected:
    // The order of these members matters: the capture starts before the engine exists, and both
    // systems are installed before SetUp loads the scene, so the log holds the line about the
    // bake.
    testing_support::LogCapture log;
    eng::Engine engine{test::fixtureConfig("nav")};
    eng::PhysicsSystem& physics = eng::installPhysics(engine);
    eng::NavigationSystem& nav = eng::installNavigation(engine);

    void SetUp() override { ASSERT_TRUE(engine.loadSceneNow("yard")); }

    // Looks the object up on every call and keeps no reference, so it still works after a test has
    // loaded the scene again.
    eng::GameObject& grandpa() { return test::require(engine.find("GrandPA"), "GrandPA"); }
    eng::NavAgent& agent() { return test::require<eng::NavAgent>(grandpa(), "NavAgent"); }
    glm::vec3 at() { return grandpa().transform().position(); }
    // Leaves out height, because the mesh surface may lie a little above or below the ground.
    float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
    // Frames until the agent is within `radius` of a point (or the limit): the seconds taken.
    float walkUntilNear(const glm::vec3& point, float radius, float limit) {
        float t = 0.0f;
        while (t < limit && flatDistance(at(), point) > radius) {
            engine.frame(kDt);
            t += kDt;
        }
        return t;
    }
};

TEST_F(NavigationSystemTest, BakesAtLoadAndLogsPolygonsAndBounds) {
    // The ground reaches 15 m from its centre; the pattern below puts the mesh edge 0.4 to 0.7 m
    // inside that, printed with one decimal.
    ASSERT_NE(nav.mesh(), nullptr);
    // The ground is 30 m square; the mesh keeps the agent's radius from its edges.
    EXPECT_THAT(log.lines(), Contains(ContainsRegex("^navmesh 'yard': [0-9]+ polygons, bounds \\(-14\\.[3-6], 0\\.[01], "
                                                    "-14\\.[3-6]\\) to \\(14\\.[3-6], 0\\.[01], 14\\.[3-6]\\)")));
    EXPECT_TRUE(agent().isOnNavMesh());
    EXPECT_NEAR(at().y, 0.0f, 0.2f);
}

TEST_F(NavigationSystemTest, AgentWalksAroundAWallToItsTargetWithinTheTimeItsSpeedAllows) {
    glm::vec3 target(5, 0, 5);
    float length = pathLength(nav.findPath(at(), target));
    // The straight line from z = -5 to z = 5 is 10 m, so more than 12 shows that the path goes
    // around the wall.
    EXPECT_GT(length, 12.0f);
    ASSERT_TRUE(agent().setDestination(target));
    float t = walkUntilNear(target, 1.0f, 20.0f);
    EXPECT_LT(t, length / agent().speed + 1.5f);
    // The walk ends 1 m before the target, and another metre is left as slack. A path of 21 m at
    // speed 3.5 would have to take between about 5.4 and 7.5 s.
    EXPECT_GT(t, (length - 2.0f) / agent().speed);
    // Facing the way it walked: roughly towards the target from the wall's end.
    EXPECT_LT(grandpa().transform().forward().x, 0.0f);
}

TEST_F(NavigationSystemTest, AgentStopsWithinAMetreOfItsPostAndStays) {
    glm::vec3 post = engine.find("PosGrandPA")->transform().position();
    for (int i = 0; i < 300; ++i) {
        agent().setDestination(post);  // as the pursuers do, every frame
        engine.frame(kDt);
    }
    EXPECT_LT(flatDistance(at(), post), 1.0f);
    // The destination was set again just before the last frame, so an agent that has arrived must
    // not take up a path once more.
    EXPECT_FALSE(agent().hasPath());
    EXPECT_NEAR(glm::length(agent().velocity()), 0.0f, 0.05f);
    EXPECT_LT(agent().remainingDistance(), 1.0f);
}

TEST_F(NavigationSystemTest, AgentWalksAgainAfterAStopAWarpAndANewDestination) {
    agent().setDestination({-5, 0, -5});
    test::runFrames(engine, 20);
    // The pursuers' teleport: stop, clear the path, warp, aim at the point, place the object.
    glm::vec3 spot(0, 0, 5);
    agent().isStopped = true;
    agent().resetPath();
    EXPECT_TRUE(agent().warp(spot));
    agent().setDestination(spot);
    grandpa().transform().setPosition(spot);
    test::runFrames(engine, 20);
    EXPECT_LT(flatDistance(at(), spot), 0.2f);
    glm::vec3 next(-5, 0, 7);
    agent().setDestination(next);
    // Nothing in this test sets the flag back, so the agent's own calls since then must have
    // cleared it.
    EXPECT_FALSE(agent().isStopped);
    EXPECT_LT(walkUntilNear(next, 1.0f, 10.0f), 10.0f);
}

TEST_F(NavigationSystemTest, StopFlagHaltsTheAgentUntilCleared) {
    agent().setDestination({-5, 0, -5});
    test::runFrames(engine, 30);
    agent().isStopped = true;
    // The first 50 frames let the agent brake, the next 50 show that it stays where it halted.
    test::runFrames(engine, 50);
    glm::vec3 halted = at();
    test::runFrames(engine, 50);
    EXPECT_LT(flatDistance(at(), halted), 0.01f);
    agent().isStopped = false;
    // The destination is not given again, so the flag may only pause the walk and must not drop
    // the path.
    EXPECT_LT(walkUntilNear({-5, 0, -5}, 1.0f, 10.0f), 10.0f);
}

TEST_F(NavigationSystemTest, DestinationOffTheMeshOrInASafeZoneEndsAtItsNearestPoint) {
    agent().setDestination({5, 0, -40});
    test::runFrames(engine, 300);
    EXPECT_LT(at().z, -13.5f);
    // The safe zone spans x and z from -13 to -7; its centre is 3.4 m from the nearest walkable point.
    glm::vec3 zone(-10, 0, -10);
    agent().setDestination(zone);
    for (int i = 0; i < 500; ++i) {
        engine.frame(kDt);
        // Checked in every frame and not just at the end, since a path that cuts across the zone
        // could still finish outside it. The zone reaches 3 m from its centre.
        ASSERT_FALSE(std::abs(at().x - zone.x) < 3.0f && std::abs(at().z - zone.z) < 3.0f) << at().x << " " << at().z;
    }
    // Half the zone, 3 m, and the 0.4 m that the mesh keeps from it make 3.4.
    EXPECT_NEAR(flatDistance(at(), zone), 3.4f, 0.6f);
}

TEST_F(NavigationSystemTest, DoorsDoNotCutTheMeshAndOpenByContact) {
    auto path = nav.findPath({0, 0, 8}, {0, 0, 12});
    ASSERT_FALSE(path.empty());
    // The points are 4 m apart. A path under 5 m goes straight through the door, which a closed
    // door cut out of the mesh would prevent.
    EXPECT_LT(pathLength(path), 5.0f);
    agent().warp({0, 0, 8});
    agent().setDestination({0, 0, 12});
    test::runFrames(engine, 60);
    EXPECT_THAT(engine.find("Door")->getComponent<ContactCounter>()->touchedBy, Contains("GrandPA"));
}

TEST_F(NavigationSystemTest, ObjectMovedByAScriptTakesItsAgentAlong) {
    agent().setDestination({10, 0, -10});
    test::runFrames(engine, 5);
    // Sets the transform directly, without warp. The agent has to notice, go on from the new place
    // and keep its destination.
    grandpa().transform().setPosition({-3, 0, -8});
    engine.frame(kDt);
    EXPECT_LT(flatDistance(at(), {-3, 0, -8}), 0.2f);
    EXPECT_TRUE(agent().hasPath());
    EXPECT_LT(walkUntilNear({10, 0, -10}, 1.0f, 10.0f), 10.0f);
}

TEST_F(NavigationSystemTest, RepeatedSceneLoadsEachGiveAMeshAndAWorkingCrowd) {
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(engine.loadSceneNow("yard"));
        ASSERT_NE(nav.mesh(), nullptr);
        // The agent belongs to the scene just loaded, so a path here means that it joined the new
        // crowd.
        agent().setDestination({5, 0, 5});
        test::runFrames(engine, 2);
        EXPECT_TRUE(agent().hasPath());
    }
}

TEST_F(NavigationSystemTest, DebugViewShowsThePolygonEdges) {
    std::vector<eng::DebugLine> lines;
    nav.debugLines(lines);
    // A polygon has at least three edges. The bound is met when each polygon draws all of its own,
    // shared ones included.
    EXPECT_GE(static_cast<int>(lines.size()), nav.mesh()->polygonCount() * 3);
}

TEST(NavAgentWithoutNavigation, StandsStillAndSaysSo) {
    // Does not use the fixture, which would install navigation. The scene is the same, so the
    // agent exists but has no system behind it.
    eng::Engine engine{test::fixtureConfig("nav")};
    ASSERT_TRUE(engine.loadSceneNow("yard"));
    auto* agent = engine.find("GrandPA")->getComponent<eng::NavAgent>();
    EXPECT_FALSE(agent->setDestination({5, 0, 5}));
    EXPECT_FALSE(agent->isOnNavMesh());
    test::runFrames(engine, 10);
    EXPECT_EQ(engine.find("GrandPA")->transform().position(), glm::vec3(5, 0, -5));
}

} // namespace
