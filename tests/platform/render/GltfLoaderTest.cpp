/*
 * Loads a small triangle and several broken files through GltfLoader, checking the geometry that
 * comes out and that each failure returns no model and gives a reason.
 */
#include "platform/render/GltfLoader.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace eng {
namespace {

TEST(GltfLoader, mirrorsXAndKeepsTrianglesFacingOut) {
    std::string error;
    std::optional<ModelData> model = GltfLoader::load(test::fixture("render/assets/models/triangle.gltf"), error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->parts.size(), 1u);
    const ModelPart& part = model->parts[0];
    ASSERT_EQ(part.mesh.indices.size(), 3u);
    EXPECT_NEAR(part.mesh.boundsMin().x, -1.0f, 1e-5f);
    EXPECT_NEAR(part.mesh.boundsMax().x, -0.2f, 1e-5f);
    const Vertex& a = part.mesh.vertices[part.mesh.indices[0]];
    const Vertex& b = part.mesh.vertices[part.mesh.indices[1]];
    const Vertex& c = part.mesh.vertices[part.mesh.indices[2]];
    // Mirroring one axis reverses a triangle's winding, so the corner order has to be turned round
    // as well. The cross product gives the side the winding faces; a positive dot product with the
    // stored normal means the two agree.
    glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    EXPECT_GT(glm::dot(face, a.normal), 0.0f);
    EXPECT_NEAR(glm::distance(a.normal, glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
    EXPECT_EQ(part.color, glm::vec4(1, 0, 0, 1));
}

TEST(GltfLoader, brokenFilesGiveAReason) {
    testing_support::TempFolder folder;
    struct Case {
        const char* file;
        const char* text;
    } cases[] = {
        {"missing.gltf", nullptr},
        {"notjson.gltf", "{ this is not json"},
        {"empty.gltf", R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": []}], "scene": 0})"},
        {"badindex.gltf",
         R"({"asset": {"version": "2.0"}, "nodes": [{"mesh": 3}], "scenes": [{"nodes": [0]}], "scene": 0})"},
    };
    for (const Case& c : cases) {
        std::filesystem::path file = folder.path() / c.file;
        // A null text leaves the file unwritten, which makes the missing-file case. The others
        // fail later: one at parsing, one with a scene that has no nodes, one with a node naming
        // mesh 3 where no meshes exist.
        if (c.text) testing_support::writeText(file, c.text);
        // Fresh for each case, so a reason left by an earlier file can't satisfy the check.
        std::string error;
        EXPECT_FALSE(GltfLoader::load(file, error)) << c.file;
        EXPECT_NE(error, "") << c.file;
    }
}

} // namespace
} // namespace eng
