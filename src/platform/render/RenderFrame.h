#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/IndexRange.h"
#include "platform/render/LightProbes.h"

namespace eng {

class GpuMesh;
class Texture;

/// Where a surface's light comes from besides the frame's lights.
enum class Lighting {
    Live,      ///< the scene's ambient and the frame's lights only (no bake)
    Probe,     ///< the baked light probes at the object (`DrawItem::probe`), and a dynamic light or two
    Lightmap,  ///< baked static geometry: its lightmap (`Material::lightmap`)
    Baked,     ///< baked static geometry with its light per vertex
};

/// How a surface looks. Colours are as authored (sRGB); the renderer lights in linear space.
struct Material {
    glm::vec4 color{1.0f};           ///< multiplied with the texture; alpha below 1 blends
    glm::vec3 emissive{0.0f};        ///< light of its own, added after lighting
    const Texture* texture = nullptr;
    bool unlit = false;              ///< shows its colour as it is (3D text, signs)
    bool blend = false;              ///< drawn after the solid surfaces, alpha blended
    Lighting lighting = Lighting::Live;
    const Texture* lightmap = nullptr;
};

/// How many lights shade one drawn object at most.
constexpr int kMaxLightsPerDraw = 4;
/// How many dynamic lights shade an object lit by the bake at most.
constexpr int kMaxDynamicLightsPerDraw = 2;

/// One mesh to draw with a material at a placement in the world.
struct DrawItem {
    const GpuMesh* mesh = nullptr;
    /// Only these runs of its indices, in their order (valid for the frame); null: all.
    const std::vector<IndexRange>* ranges = nullptr;
    Material material;
    glm::mat4 world{1.0f};
    /// The lights that shade it, as indices into the frame's lights in their order; with a
    /// count of -1 the renderer picks them by the item's bounds (see `LightPicker`).
    std::array<int, kMaxLightsPerDraw> lights{};
    int lightCount = -1;
    /// The baked light around it (`Lighting::Probe`).
    ProbeLight probe;
};

enum class LightType { Directional, Point, Spot };

/// A light of the frame, in world space.
struct LightItem {
    LightType type = LightType::Point;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  ///< where it shines (directional and spot)
    glm::vec3 color{1.0f};                  ///< as authored (sRGB)
    float intensity = 1.0f;
    float range = 10.0f;                    ///< point and spot: no light beyond this distance
    float spotAngle = 30.0f;                ///< spot: full cone angle in degrees
};

/// Distance fog: linear from `start` to `end`, in world units from the camera.
struct Fog {
    bool enabled = false;
    glm::vec3 color{0.5f};
    float start = 0.0f;
    float end = 100.0f;
};

/// What the scene's settings say about light and air.
struct Environment {
    glm::vec3 ambient{0.2f};  ///< as authored (sRGB), multiplied with each surface's colour
    Fog fog;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
};

/// The view of the drawing camera.
struct CameraView {
    glm::mat4 view{1.0f};        ///< world to GL view space
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};  ///< as authored (sRGB)
};

/// Everything the scene renderer needs for one picture.
struct RenderFrame {
    CameraView camera;
    Environment environment;
    std::vector<DrawItem> items;
    std::vector<LightItem> lights;
    float brightness = 1.0f;  ///< see `ViewSettings::brightness`
};

} // namespace eng
