/*
 * Checks on the baked navigation mesh that the house is connected: one fixed starting post must
 * have a complete path to the patrol points, the spawn point, the rooms and the yards. The scene
 * is loaded once for the suite and the tests only query it. They all go through one helper, which
 * snaps the target to the mesh, asks for a path and compares its end with the snapped point.
 */
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/nav/NavigationSystem.h"
#include "support/GameScenario.h"
#include "support/SharedChapterScene.h"

namespace {

/// The house of chapter one as the pursuers walk it: on its baked navigation mesh.
class HouseLayout : public test::SharedChapterScene {
protected:
    static void SetUpTestSuite() { share("game", 0); }
    static void TearDownTestSuite() { unshare(); }
    void SetUp() override {
        SharedChapterScene::SetUp();
        nav = engine.subsystem<eng::NavigationSystem>();
        // A fatal failure in SetUp makes the framework skip the test body, so the helper below can
        // use nav without checking it again.
        ASSERT_NE(nav, nullptr);
        ASSERT_NE(nav->mesh(), nullptr);
    }
    eng::NavigationSystem* nav = nullptr;

    /// Whether a walk from the grandpa's post (in the main room by the fire) arrives where the
    /// mesh comes nearest the target.
    ::testing::AssertionResult reachable(glm::vec3 target) {
        // A target may be a piece of furniture and lie off the mesh, so the walk is aimed at, and
        // judged against, the nearest mesh point.
        auto goal = nav->nearestPoint(target, 3.0f);
        if (!goal) return ::testing::AssertionFailure() << "no mesh near the target";
        auto path = nav->findPath(test::GameScenario::house(2.9f, 0.15f, 4.2f), *goal);
        if (path.empty()) return ::testing::AssertionFailure() << "no path";
        // A path that is not empty can still stop early, so its last point is measured too: an end
        // 0.5 from the goal fails, one 0.2 away passes.
        float miss = glm::distance(path.back(), *goal);
        if (miss > 0.3f) return ::testing::AssertionFailure() << "the walk ends " << miss << " m short";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(HouseLayout, every_patrol_point_and_the_spawn_point_can_be_walked_to_from_the_grandpa_s_post) {
    for (const char* name : {"table45", "ChairMainRoom", "pumpkin371", "kitchenFridge", "sideTable_4", "SpawnPoint"})
        EXPECT_TRUE(reachable(position(name))) << name;
}

TEST_F(HouseLayout, every_room_of_both_floors_and_the_yard_can_be_walked_to) {
    const struct {
        const char* room;
        float x, y, z;
    } rooms[] = {{"main room", 6.5f, 0.15f, 3.0f},  {"cell", 5.0f, 0.15f, 14.0f},      {"hall", 10.2f, 0.15f, 9.0f},
                 {"kitchen", 17.0f, 0.15f, 6.5f},   {"storage", 16.0f, 0.15f, 13.0f},  {"bedroom", 6.0f, 3.55f, 3.0f},
                 {"attic", 4.0f, 3.55f, 11.0f},     {"landing", 10.2f, 3.55f, 15.0f},  {"bath", 16.0f, 3.55f, 3.0f},
                 {"study", 16.0f, 3.55f, 14.5f},    {"front yard", 10.0f, 0.0f, -8.0f}, {"back yard", 10.0f, 0.0f, 24.0f}};
    // EXPECT lets the loop go on after a failure, so one run names every room that is cut off.
    for (const auto& r : rooms) EXPECT_TRUE(reachable(test::GameScenario::house(r.x, r.y, r.z))) << r.room;
}

} // namespace
