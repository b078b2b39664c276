#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace eng {

struct GpuModel;
class Texture;

/// Draws a mesh at its object's placement while it runs (switching it off hides the mesh).
/// Scene fields: "mesh" ("box", "plane", "sphere", "cylinder", "capsule", "quad" or
/// "model:<asset path of a .gltf or .glb>"), "color" ([r,g,b] or [r,g,b,a]; alpha below 1 blends),
/// "texture" (asset path of a picture), "emissive" ([r,g,b]), "enabled".
/// Shapes: box of side 1, plane of 10 x 10 facing up, sphere of diameter 1, cylinder and capsule
/// of diameter 1 and height 2, quad of 1 x 1 facing -z; all centred on the origin.
class MeshRenderer : public Component {
public:
    bool isStaticGeometry() const override { return true; }
    std::string mesh = "box";
    glm::vec4 color{1.0f};
    std::string texture;
    glm::vec3 emissive{0.0f};

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderSystem;
    // What the renderer resolved the names to, kept while the names stay the same.
    std::string resolvedMesh_;
    const GpuModel* model_ = nullptr;
    std::string resolvedTexture_;
    const Texture* texture_ = nullptr;
};

} // namespace eng
