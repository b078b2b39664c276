/*
 * Checks the crown and trunk meshes that the bake puts in place of the built-in sphere and
 * cylinder for trees. Two tests look at the geometry alone: size, normals, winding, and an index
 * count under a quarter of the built-in mesh's. The other two ask which name and mesh pairs are
 * replaced, and which pieces StaticScene collects from a loaded scene. Those two tell the shapes
 * apart by index count, so they rest on the difference that the geometry tests prove.
 */
#include "bake/TreeShapes.h"

#include <map>
#include <utility>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "bake/StaticScene.h"
#include "platform/core/Engine.h"
#include "platform/render/Primitives.h"
#include "support/TestEngine.h"

namespace bake {
namespace {

// Every triangle faces away from the axis or centre its corners' normals point from.
void expectFacingOutwards(const eng::MeshData& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const eng::Vertex& a = mesh.vertices[mesh.indices[i]];
        const eng::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const eng::Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product is the face normal for counter-clockwise corners, and the sum of the
        // corner normals gives the outward side. A triangle without area gives 0 and fails as
        // well.
        EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal), 0.0f)
            << "triangle " << i / 3 << " faces inwards";
    }
}

TEST(TreeShapes, theCrownIsAClosedSphereOfDiameterOneFacingOutwards) {
    eng::MeshData crown = TreeShapes::crown();
    ASSERT_FALSE(crown.indices.empty());
    for (const eng::Vertex& v : crown.vertices) {
        EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-5f);
        EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-5f);
    }
    expectFacingOutwards(crown);
    // Closed: every edge is walked once each way, by the two triangles that share it.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    // Triangle 0, 1, 2 enters 0-1, 1-2 and 2-0, so its neighbour over the first edge must enter
    // 1-0. Edges go by index, not position: a seam with doubled vertices would count as open.
    for (std::size_t i = 0; i + 2 < crown.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) ++edges[{crown.indices[i + e], crown.indices[i + (e + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
    }
    EXPECT_LT(crown.indices.size() * 4, eng::Primitives::sphere().indices.size());
}

TEST(TreeShapes, theTrunkIsATubeOfTheBuiltInCylindersSizeFacingOutwards) {
    eng::MeshData trunk = TreeShapes::trunk();
    ASSERT_FALSE(trunk.indices.empty());
    for (const eng::Vertex& v : trunk.vertices) {
        EXPECT_NEAR(glm::length(glm::vec2(v.position.x, v.position.z)), 0.5f, 1e-5f);
        EXPECT_NEAR(std::abs(v.position.y), 1.0f, 1e-6f);
        EXPECT_EQ(v.normal.y, 0.0f);
    }
    expectFacingOutwards(trunk);
    EXPECT_LT(trunk.indices.size() * 4, eng::Primitives::cylinder().indices.size());
}

TEST(TreeShapes, replaceOnlyTheTreeBuildersCrownsAndTrunks) {
    struct Case {
        const char* name;
        const char* mesh;
        std::size_t indices;  // 0: not replaced
    };
    // Name and mesh must both match, capitals included: "Trunk" on a cylinder stays as it is.
    for (const Case& c : {Case{"crown", "sphere", TreeShapes::crown().indices.size()},
                          Case{"trunk", "cylinder", TreeShapes::trunk().indices.size()}, Case{"crown", "box", 0},
                          Case{"Stone", "sphere", 0}, Case{"Trunk", "cylinder", 0}}) {
        auto shape = TreeShapes::replacement(c.name, c.mesh);
        EXPECT_EQ(shape ? shape->indices.size() : 0u, c.indices) << c.name << " " << c.mesh;
    }
}

TEST(TreeShapes, theBakeDrawsATreeWithThemAndOtherRoundPiecesAsTheGameDoes) {
    eng::Engine engine(test::fixtureConfig("lightbake"));
    ASSERT_TRUE(engine.loadSceneNow("grove"));
    StaticScene statics(engine.scene());
    std::map<std::pair<std::string, std::size_t>, int> shapes;  // mesh and index count: pieces
    // A replaced piece keeps its mesh name, so only the index count shows which shape it got.
    for (const BakePiece& p : statics.pieces) ++shapes[{p.mesh, p.indices.size()}];
    EXPECT_EQ((shapes[{"sphere", TreeShapes::crown().indices.size()}]), 3);  // the builder's three crowns
    EXPECT_EQ((shapes[{"cylinder", TreeShapes::trunk().indices.size()}]), 1);
    EXPECT_EQ((shapes[{"sphere", eng::Primitives::sphere().indices.size()}]), 1);  // the stone
}

} // namespace
} // namespace bake
