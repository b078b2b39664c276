#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/ModelData.h"

namespace eng {

/// Reads glTF 2.0 models (.gltf with its files, or .glb): the triangles of every mesh of the
/// default scene with the node placements applied, base colours, emissive colours and base
/// colour pictures. glTF is right-handed; x is mirrored into our left-handed space.
class GltfLoader {
public:
    /// The model, or nullopt with the reason in `error`.
    static std::optional<ModelData> load(const std::filesystem::path& file, std::string& error);
};

} // namespace eng
