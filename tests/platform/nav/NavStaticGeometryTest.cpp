/*
 * Loads the same room in two engines, with static merging on and off, and checks that merging
 * changes neither the navigation mesh nor a path over it.
 */
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/TestEngine.h"

namespace {

/// The fixture room baked with its static geometry merged and not.
struct BakedRoom {
    // The two pointers below refer to systems installed in this engine, so they must not be used
    // after it is gone.
    std::unique_ptr<eng::Engine> engine;
    eng::PhysicsSystem* physics = nullptr;
    eng::NavigationSystem* nav = nullptr;

    explicit BakedRoom(bool merge) {
        eng::EngineConfig config = test::fixtureConfig("static");
        config.mergeStatic = merge;
        engine = std::make_unique<eng::Engine>(config);
        physics = &eng::installPhysics(*engine);
        nav = &eng::installNavigation(*engine);
        // The fatal ASSERT macros cannot be used in a constructor, so the test checks the mesh
        // pointers itself before using them.
        EXPECT_TRUE(engine->loadSceneNow("room"));
    }
};

TEST(NavStaticGeometryTest, theBakeOverMergedGeometryGivesTheSameMeshAsOverSinglePieces) {
    BakedRoom merged(true), alone(false);
    ASSERT_TRUE(merged.nav->mesh());
    ASSERT_TRUE(alone.nav->mesh());
    // Two empty meshes would be equal as well, so one of them has to have polygons.
    EXPECT_GT(alone.nav->mesh()->polygonCount(), 0);
    EXPECT_EQ(merged.nav->mesh()->polygonCount(), alone.nav->mesh()->polygonCount());
    EXPECT_EQ(merged.nav->mesh()->boundsMin(), alone.nav->mesh()->boundsMin());
    EXPECT_EQ(merged.nav->mesh()->boundsMax(), alone.nav->mesh()->boundsMax());
    // Through the doorway between the mid walls, the same way.
    std::vector<glm::vec3> a = merged.nav->findPath({-4, 0, -2}, {-4, 0, 4});
    std::vector<glm::vec3> b = alone.nav->findPath({-4, 0, -2}, {-4, 0, 4});
    ASSERT_GE(a.size(), 3u);
    // Has to be fatal, because the loop indexes both paths with the length of the first.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_LT(glm::distance(a[i], b[i]), 1e-4f) << i;
}

} // namespace
