#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/GlProgram.h"
#include "platform/render/LightPicker.h"
#include "platform/render/RenderFrame.h"

namespace eng {

/// Draws the 3D picture of a frame: per-pixel Blinn-Phong with directional, point and spot
/// lights, an ambient term, emissive colour, distance fog and gamma-correct output. Objects out
/// of view are skipped; solid ones are drawn front to back, blended ones back to front after them.
class SceneRenderer {
public:
    struct Stats {
        int drawn = 0;
        int culled = 0;
    };

    /// Builds the shaders for the context (GLES takes the "300 es" header); false with the reason.
    bool init(bool gles, std::string& error);
    /// Clears to the camera's colour and draws the frame into the bound framebuffer.
    void draw(const RenderFrame& frame, glm::ivec2 viewport);
    const Stats& stats() const { return stats_; }

private:
    struct Queued {
        const DrawItem* item;
        BoundingSphere bounds;
        float distance;
    };
    struct Uniforms {
        int model, viewProj, normalMatrix, color, emissive, texture, ambient, cameraPos, fogColor, fogRange;
        int lightCount, lightPosition, lightDirection, lightColor, lightCone;
    };
    /// A shader built for one kind of surface, so that no pixel pays for what its surface lacks.
    struct Variant {
        GlProgram program;
        Uniforms u{};
    };
    /// A light as the shader reads it.
    struct PackedLight {
        glm::vec4 position, direction, color, cone;
    };
    enum VariantBits { textured = 1, unlit = 2 };

    std::array<Variant, 4> variants_;
    const Variant* current_ = nullptr;
    Stats stats_;
    std::vector<Queued> solid_;
    std::vector<Queued> blended_;
    std::vector<PackedLight> packed_;

    void setFrameUniforms(const RenderFrame& frame, const glm::mat4& viewProj);
    void drawItem(const Queued& q, const std::vector<LightItem>& lights);
};

} // namespace eng
