/*
 * Checks that geometry too far out or too wide gets an error text instead of a mesh. The first
 * tests call the builder directly; the last loads a scene and follows the refusal through the log
 * to the agent that then has no mesh to walk on.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/LogCapture.h"
#include "support/NavFixtures.h"
#include "support/TempFolder.h"

namespace eng {
namespace {

// Expects the build to give no mesh and hands back the reason, so each test can compare the text.
std::string refusalOf(const NavGeometry& g) {
    std::string error;
    EXPECT_EQ(NavMeshBuilder::build(g, NavSettings{}, error), nullptr);
    return error;
}

TEST(NavMeshBuilderBounds, GeometryBeyondTheWorldBoundIsRefusedBeforeRecastSeesIt) {
    // Each of these crashed inside the bake or asked for a huge allocation.
    const std::pair<glm::vec3, glm::vec3> boxes[] = {
        {{0, -0.5f, 0}, {5e8f, 0.5f, 5e8f}},
        {{0, -0.5f, 0}, {5e19f, 0.5f, 5e19f}},
        {{1e20f, 0, 0}, {10, 0.5f, 10}},
        {{0, 1e30f, 0}, {10, 0.5f, 10}},
        {{0, std::numeric_limits<float>::infinity(), 0}, {10, 0.5f, 10}},
    };
    // Each box joins an ordinary floor, so a single bad piece has to be enough to refuse the
    // whole. The cases cover huge sizes, far centres along x and y, and infinity, which no finite
    // bound can hold.
    for (const auto& [center, half] : boxes) {
        SCOPED_TRACE(center.x + center.y);
        NavGeometry g;
        NavGeometry::append(g.walkable, test::boxMesh({0, -0.5f, 0}, {10, 0.5f, 10}));
        NavGeometry::append(g.walkable, test::boxMesh(center, half));
        EXPECT_EQ(refusalOf(g), "geometry beyond the world bound of 10000");
    }
    NavGeometry cut;
    NavGeometry::append(cut.walkable, test::boxMesh({0, -0.5f, 0}, {10, 0.5f, 10}));
    // Cut-out boxes add no floor but are held to the same bound as the walkable triangles.
    cut.cutOut.push_back({{-1e20f, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(refusalOf(cut), "geometry beyond the world bound of 10000");
}

TEST(NavMeshBuilderBounds, AFloorWithinTheBoundButTooLargeForTheHeightFieldIsRefusedWithItsSize) {
    NavGeometry g;
    NavGeometry::append(g.walkable, test::boxMesh({0, -0.5f, 0}, {9000, 0.5f, 9000}));
    // Reaching 9000 from the centre is within the bound of 10000, but the floor spans 18000 and
    // fails on its size. Searching backwards from position 0 can match only at the start, so a
    // result of 0 means that the text begins this way.
    EXPECT_EQ(refusalOf(g).rfind("geometry spans ", 0), 0u);
}

} // namespace
} // namespace eng

namespace {

// The whole way in: boxes each within the bound, scaled beyond it by their parent.
TEST(NavMeshBuilderBounds, ASceneScaledBeyondTheBoundLoadsWithOneLineAndItsPursuersStandStill) {
    testing_support::TempFolder root;
    testing_support::writeText(root.path() / "scenes" / "build.json", R"(["huge"])");
    // The scales of parent and child multiply: 5000 * 5000 makes the 1 wide box 25,000,000 wide,
    // although no number in the file is beyond the bound by itself.
    testing_support::writeText(root.path() / "scenes" / "huge.json", R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [30, 1, 30]}]},
        {"name": "Big", "scale": [5000, 1, 5000], "children": [
            {"name": "Bigger", "position": [0, -3, 0], "scale": [5000, 1, 5000],
             "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]},
        {"name": "GrandPA", "position": [5, 0, -5],
         "components": [{"type": "NavAgent", "speed": 3.5}, {"type": "Rigidbody", "isKinematic": true},
                        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}]}]})");
    testing_support::LogCapture log;
    eng::EngineConfig config;
    config.headless = true;
    config.resourceRoot = root.path();
    eng::Engine engine(config);
    eng::installPhysics(engine);
    eng::installNavigation(engine);
    // A refused mesh must not make the scene load fail.
    ASSERT_TRUE(engine.loadSceneNow("huge"));
    int refusals = 0;
    for (const auto& line : log.lines())
        if (line.find("not baked: geometry beyond the world bound") != std::string::npos) ++refusals;
    EXPECT_EQ(refusals, 1);
    eng::GameObject& grandpa = *engine.find("GrandPA");
    const glm::vec3 start = grandpa.transform().position();
    grandpa.getComponent<eng::NavAgent>()->setDestination({-5, 0, 5});
    for (int i = 0; i < 50; ++i) engine.frame(0.02f);
    // Compared exactly and not within a tolerance, since an agent without a mesh should leave its
    // transform alone for the whole second.
    EXPECT_EQ(grandpa.transform().position(), start);
}

} // namespace
