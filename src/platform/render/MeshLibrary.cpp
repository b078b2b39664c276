/*
 * Builds a GPU model the first time its name is asked for and returns the stored one afterwards.
 * Built-in shapes come from Primitives; names starting with "model:" go through the asset resolver
 * and GltfLoader, and each part is then uploaded.
 */
#include "platform/render/MeshLibrary.h"

#include "platform/core/Log.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/Primitives.h"

namespace eng {

namespace {

// Sides around a round shape and the outline radius in pixels below which they do: a polygon of
// n sides strays from its circle by r (1 - cos(pi / n)), under half a pixel for these.
struct RoundDetail {
    int segments;
    float belowPixels;
};
// Coarsest first, since GpuModel::Part::meshFor takes the first entry whose limit lies above the
// radius: 5 pixels gives 8 sides, 10 gives 12, and 14 or more the full mesh.
constexpr RoundDetail kRoundDetails[] = {{8, 6.0f}, {12, 14.0f}};

} // namespace

// A failed build is stored as null, so the name is not tried again. Entries are not removed, so a
// returned pointer holds as long as the library does.
const GpuModel* MeshLibrary::get(const std::string& name) {
    auto it = models_.find(name);
    if (it == models_.end()) it = models_.emplace(name, build(name)).first;
    return it->second.get();
}

std::unique_ptr<GpuModel> MeshLibrary::build(const std::string& name) {
    auto model = std::make_unique<GpuModel>();
    if (std::optional<MeshData> shape = Primitives::byName(name)) {
        model->parts.push_back({std::make_unique<GpuMesh>(*shape), glm::vec4(1.0f), glm::vec3(0.0f), nullptr, {}});
        if (Primitives::isRound(name))
            for (const RoundDetail& d : kRoundDetails)
                model->parts.back().coarser.push_back(
                    {d.belowPixels, std::make_unique<GpuMesh>(*Primitives::byName(name, d.segments))});
        return model;
    }
    const std::string prefix = "model:";
    // Searching backwards from position 0 can match only at the start of the name.
    if (name.rfind(prefix, 0) != 0) {
        Log::error("unknown mesh \"" + name + "\" (box, plane, quad, sphere, cylinder, capsule or model:<file>)");
        return nullptr;
    }
    std::string error;
    std::filesystem::path file = resolve_(name.substr(prefix.size()));
    std::optional<ModelData> data = GltfLoader::load(file, error);
    if (!data) {
        Log::error("cannot load model " + file.string() + ": " + error);
        return nullptr;
    }
    for (ModelPart& part : data->parts) {
        // Stays null for a part without a picture. Parts loaded from a file get no coarser meshes.
        std::unique_ptr<Texture> texture;
        if (part.texture) {
            texture = std::make_unique<Texture>();
            texture->upload(*part.texture, Texture::Format::Color);
        }
        model->parts.push_back({std::make_unique<GpuMesh>(part.mesh), part.color, part.emissive, std::move(texture), {}});
    }
    return model;
}

} // namespace eng
