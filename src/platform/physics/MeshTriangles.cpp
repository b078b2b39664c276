/*
 * Turns a mesh name into one triangle list, either from all parts of a model file or from a
 * built-in primitive. When the name can't be resolved the result is empty and the reason goes to
 * the caller.
 */
#include "platform/physics/MeshTriangles.h"

#include "platform/core/Resources.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/Primitives.h"

namespace eng {

namespace {
void append(TriangleMesh& into, const MeshData& mesh) {
    // Each part counts its indices from zero, so they are shifted past the vertices already there:
    // after 24 vertices, index 3 becomes 27.
    int base = static_cast<int>(into.vertices.size());
    for (const Vertex& v : mesh.vertices) into.vertices.push_back(v.position);
    for (std::uint32_t i : mesh.indices) into.indices.push_back(base + static_cast<int>(i));
}
} // namespace

std::optional<TriangleMesh> meshTriangles(const std::string& meshName, const Resources& resources, std::string& error) {
    TriangleMesh out;
    const std::string prefix = "model:";
    if (meshName.rfind(prefix, 0) == 0) {
        auto model = GltfLoader::load(resources.assetPath(meshName.substr(prefix.size())), error);
        if (!model) return std::nullopt;
        for (const ModelPart& part : model->parts) append(out, part.mesh);
        return out;
    }
    auto primitive = Primitives::byName(meshName);
    if (!primitive) {
        error = "unknown mesh \"" + meshName + "\"";
        return std::nullopt;
    }
    append(out, *primitive);
    return out;
}

} // namespace eng
