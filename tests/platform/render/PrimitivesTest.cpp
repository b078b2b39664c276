/*
 * Builds six named shapes at three counts of segments and checks the mesh data alone, with no
 * drawing: size, centring, vertex order and normals. One loop serves round and flat-sided shapes,
 * and isRound picks which rule the index count must follow. A name that is not a shape must give
 * no mesh.
 */
#include "platform/render/Primitives.h"

#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace eng {
namespace {

// Round shapes come in as many sides around as asked, for drawing them small with fewer triangles.
TEST(Primitives, eachShapeHasItsSizeAndOutwardFacingTrianglesAtEveryDetail) {
    struct Case {
        const char* name;
        glm::vec3 extent;
    } cases[] = {
        {"box", {1, 1, 1}},   {"plane", {10, 0, 10}},   {"quad", {1, 1, 0}},
        {"sphere", {1, 1, 1}}, {"cylinder", {1, 2, 1}}, {"capsule", {1, 2, 1}},
    };
    for (const Case& c : cases)
        for (int segments : {8, 12, Primitives::kRoundSegments}) {
            SCOPED_TRACE(std::to_string(segments) + " segments");
            std::optional<MeshData> mesh = Primitives::byName(c.name, segments);
            ASSERT_TRUE(mesh) << c.name;
            if (Primitives::isRound(c.name)) {
                // Four more segments must add triangles, so 8 is held against 12 and 12 against
                // 16.
                EXPECT_LT(mesh->indices.size(), Primitives::byName(c.name, segments + 4)->indices.size()) << c.name;
            } else {
                EXPECT_EQ(mesh->indices.size(), Primitives::byName(c.name)->indices.size()) << c.name;
            }
            glm::vec3 size = mesh->boundsMax() - mesh->boundsMin();
            EXPECT_NEAR(glm::distance(size, c.extent), 0.0f, 1e-4f) << c.name;
            EXPECT_NEAR(glm::length(mesh->boundsMax() + mesh->boundsMin()), 0.0f, 1e-4f) << c.name;
            int faces = 0;
            for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
                const Vertex& a = mesh->vertices[mesh->indices[i]];
                const Vertex& b = mesh->vertices[mesh->indices[i + 1]];
                const Vertex& d = mesh->vertices[mesh->indices[i + 2]];
                // Its direction follows the order of the three vertices and its length is twice
                // the area, so a wrong winding fails below and a collapsed triangle comes out near
                // zero.
                glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
                if (glm::length(face) < 1e-6f) continue;  // the points at a sphere's poles
                ++faces;
                EXPECT_GT(glm::dot(face, a.normal), 0.0f) << c.name << " triangle " << i / 3;
                // Flat shapes face their normal; round ones face away from their centre.
                glm::vec3 centroid = (a.position + b.position + d.position) / 3.0f;
                // The plane and the quad pass through the origin, so their centroids are at right
                // angles to the face and the dot product would be zero.
                if (c.extent.y > 0.0f && c.extent.z > 0.0f) {
                    EXPECT_GT(glm::dot(face, centroid), 0.0f) << c.name << " triangle " << i / 3;
                }
            }
            EXPECT_GT(faces, 0) << c.name;
        }
    EXPECT_FALSE(Primitives::byName("teapot"));
}

} // namespace
} // namespace eng
