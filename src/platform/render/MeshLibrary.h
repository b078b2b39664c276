#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/GpuMesh.h"
#include "platform/render/Texture.h"

namespace eng {

/// A model on the GPU: its parts, each with its own colour and picture. A round built-in shape
/// also has coarser meshes for when it is drawn small.
struct GpuModel {
    /// A coarser mesh, for a part whose outline is smaller than a radius in pixels.
    struct Coarser {
        float belowPixels = 0.0f;
        std::unique_ptr<GpuMesh> mesh;
    };
    struct Part {
        std::unique_ptr<GpuMesh> mesh;
        glm::vec4 color{1.0f};
        glm::vec3 emissive{0.0f};
        std::unique_ptr<Texture> texture;
        std::vector<Coarser> coarser;  // coarsest first

        /// The mesh to draw at an outline radius in pixels.
        const GpuMesh* meshFor(float pixels) const {
            for (const Coarser& c : coarser)
                if (pixels < c.belowPixels) return c.mesh.get();
            return mesh.get();
        }
    };
    std::vector<Part> parts;
};

/// The meshes that renderers name, built or loaded once: "box", "plane", "quad", "sphere",
/// "cylinder", "capsule", or "model:<asset path of a .gltf or .glb>". A name that cannot be had is logged
/// once and then draws nothing.
class MeshLibrary {
public:
    using AssetResolver = std::function<std::filesystem::path(const std::string&)>;
    explicit MeshLibrary(AssetResolver resolve) : resolve_(std::move(resolve)) {}

    /// The model of a mesh name, or null.
    const GpuModel* get(const std::string& name);

private:
    AssetResolver resolve_;
    std::map<std::string, std::unique_ptr<GpuModel>, std::less<>> models_;

    std::unique_ptr<GpuModel> build(const std::string& name);
};

} // namespace eng
