#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Image.h"
#include "platform/render/MeshData.h"

namespace eng {

/// One surface of a model: triangles with their own colour and picture.
struct ModelPart {
    MeshData mesh;
    glm::vec4 color{1.0f};          ///< as authored (sRGB)
    glm::vec3 emissive{0.0f};
    std::optional<Image> texture;
};

/// A model on the CPU, all parts in the model's own space.
struct ModelData {
    std::vector<ModelPart> parts;
};

} // namespace eng
