#include <gtest/gtest.h>

#include "platform/nav/NavMeshBuilder.h"
#include "support/NavFixtures.h"

namespace eng {
namespace {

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
    for (const auto& [center, half] : boxes) {
        SCOPED_TRACE(center.x + center.y);
        NavGeometry g;
        NavGeometry::append(g.walkable, test::boxMesh({0, -0.5f, 0}, {10, 0.5f, 10}));
        NavGeometry::append(g.walkable, test::boxMesh(center, half));
        EXPECT_EQ(refusalOf(g), "geometry beyond the world bound of 10000");
    }
    NavGeometry cut;
    NavGeometry::append(cut.walkable, test::boxMesh({0, -0.5f, 0}, {10, 0.5f, 10}));
    cut.cutOut.push_back({{-1e20f, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(refusalOf(cut), "geometry beyond the world bound of 10000");
}

TEST(NavMeshBuilderBounds, AFloorWithinTheBoundButTooLargeForTheHeightFieldIsRefusedWithItsSize) {
    NavGeometry g;
    NavGeometry::append(g.walkable, test::boxMesh({0, -0.5f, 0}, {9000, 0.5f, 9000}));
    EXPECT_EQ(refusalOf(g).rfind("geometry spans ", 0), 0u);
}

} // namespace
} // namespace eng
