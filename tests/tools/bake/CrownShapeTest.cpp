/*
 * Checks the simpler sphere that the bake uses for tree crowns. The first test proves the geometry
 * of the mesh by itself, the second the rule that picks pieces by name and mesh together, and the
 * third loads a scene and looks at the pieces StaticScene gathers from it. There the two kinds of
 * sphere are told apart by their number of indices.
 */
#include "bake/CrownShape.h"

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

TEST(CrownShape, isAClosedSphereOfDiameterOneFacingOutwards) {
    eng::MeshData crown = CrownShape::build();
    ASSERT_FALSE(crown.indices.empty());
    for (const eng::Vertex& v : crown.vertices) {
        EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-5f);
        // A dot product of 1 with the unit direction from the centre means that a unit normal
        // points straight outwards.
        EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-5f);
    }
    // Counts directed edges by vertex index, so triangles that meet must share indices; two
    // vertices at the same place would leave a gap.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (std::size_t i = 0; i + 2 < crown.indices.size(); i += 3) {
        const glm::vec3& a = crown.vertices[crown.indices[i]].position;
        const glm::vec3& b = crown.vertices[crown.indices[i + 1]].position;
        const glm::vec3& c = crown.vertices[crown.indices[i + 2]].position;
        // The sum of the corners points from the centre towards the triangle, so a positive
        // product means its winding faces outwards.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f) << "triangle " << i / 3 << " faces inwards";
        // The remainder closes the triangle: for e = 2 the edge runs from the third corner back to
        // the first.
        for (int e = 0; e < 3; ++e) ++edges[{crown.indices[i + e], crown.indices[i + (e + 1) % 3]}];
    }
    // Closed: every edge is walked once each way, by the two triangles that share it.
    for (const auto& [edge, count] : edges) {
        // A count of 2 would mean that two triangles walk the edge in the same direction, so their
        // windings disagree.
        EXPECT_EQ(count, 1);
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
    }
    // The crown has less than a quarter of the ordinary sphere's triangles, which also keeps the
    // two index counts distinct for the last test.
    EXPECT_LT(crown.indices.size() * 4, eng::Primitives::sphere().indices.size());
}

TEST(CrownShape, replacesOnlyTheTreeBuildersSpheres) {
    struct Case {
        const char* name;
        const char* mesh;
        bool replaced;
    };
    // Neither half is enough alone: a crown made of a box stays, and so does a sphere named Stone.
    for (const Case& c : {Case{"crown", "sphere", true}, Case{"crown", "box", false}, Case{"Stone", "sphere", false},
                          Case{"trunk", "cylinder", false}})
        EXPECT_EQ(CrownShape::replaces(c.name, c.mesh), c.replaced) << c.name << " " << c.mesh;
}

TEST(CrownShape, theBakeDrawsTheCrownsOfATreeWithItAndOtherSpheresAsTheGameDoes) {
    eng::Engine engine(test::fixtureConfig("lightbake"));
    ASSERT_TRUE(engine.loadSceneNow("grove"));
    StaticScene statics(engine.scene());
    const std::size_t crownIndices = CrownShape::build().indices.size();
    const std::size_t sphereIndices = eng::Primitives::sphere().indices.size();
    int crowns = 0, spheres = 0;
    for (const BakePiece& p : statics.pieces) {
        if (p.mesh != "sphere") continue;
        // Any other size lands in spheres, so the next check makes sure that it really is the
        // ordinary one.
        ++(p.indices.size() == crownIndices ? crowns : spheres);
        EXPECT_TRUE(p.indices.size() == crownIndices || p.indices.size() == sphereIndices);
    }
    EXPECT_EQ(crowns, 3);  // the tree builder's three crowns
    EXPECT_EQ(spheres, 1);  // the stone
}

} // namespace
} // namespace bake
