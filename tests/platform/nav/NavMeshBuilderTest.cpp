/*
 * Bakes small box scenes and checks the resulting mesh through its bounds, nearest points and
 * paths, then checks how the bake settings are read from JSON and how cell sizes follow from them.
 * Boxes are given by centre and half size, so the usual floor reaches 10 from the origin with its
 * top at y = 0.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/NavFixtures.h"

namespace eng {
namespace {

float pathLength(const std::vector<glm::vec3>& path) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    return total;
}

std::unique_ptr<NavMesh> bake(const NavGeometry& g, const NavSettings& s = {}) {
    std::string error;
    auto mesh = NavMeshBuilder::build(g, s, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

TEST(NavMeshBuilder, BakesAFloorKeptTheAgentRadiusFromItsEdges) {
    NavGeometry g;
    NavGeometry::append(g.walkable, test::boxMesh({0, -0.5f, 0}, {10, 0.5f, 10}));
    auto mesh = bake(g);
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->polygonCount(), 0);
    // The floor ends at 10 and the default agent radius is 0.4, hence 9.6. The tolerance is a
    // little more than one cell of 0.2.
    EXPECT_NEAR(mesh->boundsMin().x, -9.6f, 0.25f);
    EXPECT_NEAR(mesh->boundsMax().z, 9.6f, 0.25f);
    EXPECT_NEAR(mesh->boundsMin().y, 0.0f, 0.2f);
    auto p = mesh->nearestPoint({0, 5, 0});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->y, 0.0f, 0.2f);
}

TEST(NavMeshBuilder, PathGoesAroundAWall) {
    auto mesh = bake(test::floorWithWall());
    ASSERT_TRUE(mesh);
    auto path = mesh->findPath({5, 0, -5}, {5, 0, 5});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(glm::length(path.back() - glm::vec3(5, 0, 5)), 0.0f, 0.2f);
    // Near z = 0 a corner is allowed only where x is below -7, the open end of the wall; anywhere
    // else it would lie in the wall.
    for (const auto& corner : path) EXPECT_TRUE(corner.x < -7.0f || std::abs(corner.z) > 0.5f);
    // From x = 5 to the gap at -7 is 12 across and 5 along, which makes 13. Twice that is 26, less
    // 1 for cutting the corner.
    EXPECT_GT(pathLength(path), 2.0f * std::hypot(12.0f, 5.0f) - 1.0f);
}

TEST(NavMeshBuilder, CutOutBoxesAndHighLedgesAreNotWalkable) {
    NavGeometry g;
    NavGeometry::append(g.walkable, test::boxMesh({0, -0.5f, 0}, {10, 0.5f, 10}));
    NavGeometry::append(g.walkable, test::boxMesh({7, 0.5f, 7}, {3, 0.5f, 3}));  // a 1 m high platform
    // Given by its lowest and highest corner, unlike the boxes above. It takes away the corner of
    // the floor where x and z are both below -6.
    g.cutOut.push_back({{-10, 0, -10}, {-6, 2, -6}});
    auto mesh = bake(g);
    ASSERT_TRUE(mesh);
    auto outside = mesh->nearestPoint({-8, 0, -8});
    ASSERT_TRUE(outside);
    // The cut corner can only be left towards higher x or higher z, so the larger of the two has
    // to be past its edge, with room for the agent.
    EXPECT_GT(std::max(outside->x, outside->z), -6.0f + 0.3f);
    auto path = mesh->findPath({0, 0, 0}, {7, 1, 7});
    ASSERT_FALSE(path.empty());
    // A goal out of reach still gives a path, which ends on the floor and not on top at y = 1.
    EXPECT_LT(path.back().y, 0.5f) << "the platform cannot be climbed";
}

TEST(NavMeshBuilder, RefusesGeometryWithNothingToWalkOn) {
    std::string error;
    EXPECT_FALSE(NavMeshBuilder::build(NavGeometry{}, NavSettings{}, error));
    EXPECT_EQ(error, "no walkable geometry");
    NavGeometry wallOnly;
    // The top of this wall is 0.1 wide. Keeping the agent radius of 0.4 from both edges leaves
    // nothing to stand on.
    NavGeometry::append(wallOnly.walkable, test::boxMesh({0, 5, 0}, {0.05f, 5, 5}));
    EXPECT_FALSE(NavMeshBuilder::build(wallOnly, NavSettings{}, error));
}

// The text has to be well-formed JSON, as parsing throws otherwise; valid tells whether the
// settings in it should be accepted.
struct SettingsCase {
    const char* json;
    bool valid;
};

class NavSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(NavSettingsTest, ReadsKnownKeysAndNamesBadOnes) {
    std::string error;
    NavSettings s = NavSettings::fromJson(nlohmann::json::parse(GetParam().json), error);
    EXPECT_EQ(error.empty(), GetParam().valid) << error;
    // Refused input leaves the default of 0.4 in place. A new valid case therefore has to set the
    // radius to 0.3.
    EXPECT_FLOAT_EQ(s.agentRadius, GetParam().valid ? 0.3f : 0.4f);
}

// The refused cases are a wrong type, a negative radius, a misspelt key and a value that is no
// object.
INSTANTIATE_TEST_SUITE_P(Cases, NavSettingsTest,
                         ::testing::Values(SettingsCase{R"({"agentRadius": 0.3, "cellSize": 0.1})", true},
                                           SettingsCase{R"({"agentRadius": "wide"})", false},
                                           SettingsCase{R"({"agentRadius": -1})", false},
                                           SettingsCase{R"({"agentRadios": 0.3})", false},
                                           SettingsCase{R"([0.3])", false}));

TEST(NavSettings, CellsFollowTheAgentUnlessSet) {
    NavSettings s;
    EXPECT_FLOAT_EQ(s.effectiveCellSize(), 0.2f);
    EXPECT_FLOAT_EQ(s.effectiveCellHeight(), 0.1f);
    s.cellSize = 0.3f;
    // The height follows the cell size in use: it was 0.1 for a cell of 0.2 and becomes 0.15 for
    // 0.3.
    EXPECT_FLOAT_EQ(s.effectiveCellHeight(), 0.15f);
}

} // namespace
} // namespace eng
