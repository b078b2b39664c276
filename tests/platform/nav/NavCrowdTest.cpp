/*
 * Steps a crowd over the floor with a wall, 0.02 s at a time, and checks where its agents go, how
 * long they take and how many there are. The fixture builds the mesh first and the crowd on top of
 * it. An agent is known by the id that add returns, gets its goal from setTarget and advances as
 * update is called.
 */
#include "platform/nav/NavCrowd.h"

#include <gtest/gtest.h>

#include "platform/nav/NavMeshBuilder.h"
#include "support/NavFixtures.h"

namespace eng {
namespace {

constexpr float kDt = 0.02f;

class NavCrowdTest : public ::testing::Test {
protected:
    // Declared before the crowd built on it: members are destroyed in reverse order, so the mesh
    // outlives the crowd.
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<NavCrowd> crowd;
    CrowdAgentParams params;

    void SetUp() override {
        std::string error;
        mesh = NavMeshBuilder::build(test::floorWithWall(), NavSettings{}, error);
        ASSERT_TRUE(mesh) << error;
        crowd = std::make_unique<NavCrowd>(*mesh, 16, 0.6f);
    }
    // Steps until the agent is within `radius` of a point; returns the seconds it took.
    float walkUntilNear(int id, const glm::vec3& point, float radius, float limit) {
        // Running out of time shows as a result of at least the limit, which is why callers
        // compare with EXPECT_LT.
        float t = 0.0f;
        while (t < limit && glm::length(crowd->position(id) - point) > radius) {
            crowd->update(kDt);
            t += kDt;
        }
        return t;
    }
};

TEST_F(NavCrowdTest, AgentWalksAroundTheWallWithinTheTimeItsSpeedAllows) {
    int id = crowd->add({5, 0, -5}, params);
    ASSERT_GE(id, 0);
    glm::vec3 target(5, 0, 5);
    ASSERT_TRUE(crowd->setTarget(id, target));
    auto path = mesh->findPath({5, 0, -5}, target);
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::length(path[i] - path[i - 1]);
    float t = walkUntilNear(id, target, 1.0f, 30.0f);
    // The planned path sets the time allowed: 30 percent and one second on top for turning and
    // speeding up, and no less than 80 percent, so that an agent faster than its speed fails too.
    // A path of 20 at speed 4 would have to take between 4 and 7.5 s.
    EXPECT_LT(t, length / params.maxSpeed * 1.3f + 1.0f);
    EXPECT_GT(t, length / params.maxSpeed * 0.8f);
    EXPECT_LT(crowd->remainingDistance(id), 1.2f);
}

TEST_F(NavCrowdTest, StoppedAgentBrakesAndStays) {
    int id = crowd->add({5, 0, -5}, params);
    crowd->setTarget(id, {-5, 0, -5});
    // Each run of 50 steps is one second: one to get going, one to brake, and one to show that the
    // position no longer changes.
    for (int i = 0; i < 50; ++i) crowd->update(kDt);
    crowd->stop(id);
    EXPECT_FALSE(crowd->hasTarget(id));
    for (int i = 0; i < 50; ++i) crowd->update(kDt);
    glm::vec3 halted = crowd->position(id);
    EXPECT_NEAR(glm::length(crowd->velocity(id)), 0.0f, 1e-3f);
    for (int i = 0; i < 50; ++i) crowd->update(kDt);
    EXPECT_NEAR(glm::length(crowd->position(id) - halted), 0.0f, 1e-3f);
}

TEST_F(NavCrowdTest, WarpedAgentStandsAtThePointAndWalksToANewTarget) {
    int id = crowd->add({5, 0, -5}, params);
    crowd->setTarget(id, {5, 0, 5});
    for (int i = 0; i < 30; ++i) crowd->update(kDt);
    // The id returned by warp replaces the old one. The count of 1 below shows that no second
    // agent stays behind.
    id = crowd->warp(id, {-5, 0, 5});
    ASSERT_GE(id, 0);
    EXPECT_NEAR(glm::length(crowd->position(id) - glm::vec3(-5, 0, 5)), 0.0f, 0.2f);
    EXPECT_FALSE(crowd->hasTarget(id));
    EXPECT_EQ(crowd->agentCount(), 1);
    ASSERT_TRUE(crowd->setTarget(id, {-5, 0, 8}));
    EXPECT_LT(walkUntilNear(id, {-5, 0, 8}, 0.5f, 5.0f), 5.0f);
}

TEST_F(NavCrowdTest, TargetOffTheMeshWalksToItsNearestPoint) {
    int id = crowd->add({0, 0, -5}, params);
    ASSERT_TRUE(crowd->setTarget(id, {0, 0, -30}));
    for (int i = 0; i < 400; ++i) crowd->update(kDt);
    EXPECT_NEAR(crowd->position(id).z, -9.6f, 0.4f);
    // A far target is moved to the mesh, but a far starting point is not: add refuses it with -1.
    EXPECT_EQ(crowd->add({500, 0, 500}, params), -1);
}

TEST_F(NavCrowdTest, AgentsComeAndGoRepeatedly) {
    std::vector<int> ids;
    for (int round = 0; round < 50; ++round) {
        ids.push_back(crowd->add({-5.0f + round % 5, 0, -5}, params));
        ASSERT_GE(ids.back(), 0);
        crowd->setTarget(ids.back(), {5, 0, 5});
        // From the fourth round on the oldest agent leaves as a new one comes, so three remain and
        // 47 of the 50 are removed on the way.
        if (ids.size() > 3) {
            crowd->remove(ids.front());
            ids.erase(ids.begin());
        }
        crowd->update(kDt);
        ASSERT_EQ(crowd->agentCount(), static_cast<int>(ids.size()));
        for (int id : ids) EXPECT_TRUE(crowd->hasTarget(id));
    }
}

} // namespace
} // namespace eng
