#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/GlProgram.h"
#include "platform/render/LightPicker.h"
#include "platform/render/RenderFrame.h"

namespace eng {

/// Draws the 3D picture of a frame: per-pixel Blinn-Phong with directional, point and spot
/// lights, an ambient term, emissive colour, distance fog and gamma-correct output. Baked static
/// geometry reads its light from its lightmap or its vertices, moving things from their probe
/// (see `Lighting`), each with at most two dynamic lights. Objects out of view are skipped; solid
/// ones are drawn front to back, blended ones back to front after them. Solid objects that share
/// a mesh, a picture and their lights go in one instanced draw, which keeps a house of a thousand
/// boards to a few dozen draws. A shader is built the first time a kind of surface needs it.
class SceneRenderer {
public:
    struct Stats {
        int drawn = 0;    ///< objects drawn
        int culled = 0;   ///< objects out of view
        int batches = 0;  ///< draw calls
    };

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Builds the shaders for the context (GLES takes the "300 es" header); false with the reason.
    bool init(bool gles, std::string& error);
    /// Clears to the camera's colour and draws the frame into the bound framebuffer.
    void draw(const RenderFrame& frame, glm::ivec2 viewport);
    const Stats& stats() const { return stats_; }

    /// How much of an object the fog covers: not at all (wholly nearer than its start), in part,
    /// or wholly (beyond its end: drawn in the fog's colour). Each has its own shader, so that
    /// only what the fog reaches in part pays for it in every pixel.
    enum class FogCover { None, Part, Whole };

private:
    /// Per-object values the vertex shader reads from the instance buffer.
    struct Instance {
        glm::mat4 model;
        glm::vec4 probe[3];  // ProbeLight: red, green, blue
        glm::vec4 color;     // linear
        glm::vec3 emissive;  // linear
    };
    /// The identity placement, no probe light, white and no emissive colour.
    static bool isPlain(const Instance& instance);
    struct Queued {
        const DrawItem* item;
        BoundingSphere bounds;
        float distance;
        FogCover fog;
    };
    /// Objects drawn together: same mesh, picture, shader and lights.
    struct Batch {
        const DrawItem* first;
        LightPicker::Choice lights;
        int lightCount;
        FogCover fog;
        std::vector<Instance> instances;
    };
    struct Uniforms {
        int viewProj, texture, lightmap, ambient, cameraPos, fogColor, fogRange, brightness;
        int lightPosition, lightDirection, lightColor, lightCone;
    };
    /// A shader built for one kind of surface and number of lights, so that no pixel pays for
    /// what its surface lacks.
    struct Variant {
        GlProgram program;
        Uniforms u{};
        bool built = false;
        bool failed = false;
        unsigned frame = 0;  // the frame whose uniforms it holds
    };
    /// A light as the shader reads it.
    struct PackedLight {
        glm::vec4 position, direction, color, cone;
    };
    static constexpr int kLightingKinds = 4;
    static constexpr int kFogCovers = 3;
    std::array<Variant, kFogCovers * 2 * kLightingKinds * (LightPicker::maxLights + 2)> variants_;
    bool gles_ = false;
    unsigned frameNumber_ = 0;
    const RenderFrame* frame_ = nullptr;
    glm::mat4 viewProj_{1.0f};
    unsigned instanceBuffer_ = 0;
    Stats stats_;
    std::vector<Queued> solid_;
    std::vector<Queued> blended_;
    std::vector<Batch> batches_;
    std::vector<Instance> uploads_;
    std::vector<PackedLight> packed_;

    void packLights(const std::vector<LightItem>& lights);
    /// The variant for a material and number of lights, built and given the frame's uniforms
    /// at its first use in the frame; null if it does not build.
    Variant* variant(const Material& material, int lights, FogCover fog);
    void setFrameUniforms(const Variant& v);
    /// Puts a queue into batches, in its order; solid objects join an earlier batch they match.
    void batch(const std::vector<Queued>& queue, const std::vector<LightItem>& lights, bool join);
    void drawBatches();
    static std::size_t variantIndex(const Material& m, int lights, FogCover fog) {
        std::size_t kind = static_cast<std::size_t>(fog) * 2 + (m.texture ? 1 : 0);
        kind = kind * kLightingKinds + static_cast<std::size_t>(m.lighting);
        return kind * (LightPicker::maxLights + 2) + (m.unlit ? 0 : 1 + static_cast<std::size_t>(lights));
    }
};

} // namespace eng
