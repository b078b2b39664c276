#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "bake/StaticScene.h"
#include "platform/render/BakedLight.h"

namespace bake {

/// Bakes the static light of a scene: every large flat face of a static piece gets its own
/// rectangle of a lightmap (about eight texels a metre), small and round pieces get light per
/// vertex; each texel and vertex takes the direct light of the baked lights with soft shadows
/// (`DirectLight`) and one bounce of it off the static geometry around. The pieces are merged
/// into meshes by picture, way of lighting and visibility cell. Texels and vertices inside
/// solid geometry take the light of their open neighbours.
class LightBake {
public:
    struct Settings {
        float texelsPerMetre = 8.0f;
        /// Texels at most; the density drops until the charts fit.
        int texelBudget = 600000;
        int lightmapWidth = 1024;
        /// Rays a texel gathers its bounce light with.
        int bounceRays = 16;
        /// Worker threads; 0: one a core.
        int threads = 0;
        float cellSize = 4.0f;
    };

    explicit LightBake(const StaticScene& scene) : LightBake(scene, Settings{}) {}
    LightBake(const StaticScene& scene, Settings settings);

    /// Bakes; the result holds the merged meshes, the lightmap and an empty visibility grid
    /// covering the scene.
    eng::BakedLight run();
    /// The light on the static surface a ray met (after `run`), linear.
    glm::vec3 lightAt(const RayHit& hit) const;

private:
    struct Chart {
        std::uint32_t piece;
        std::vector<std::uint32_t> vertices;
        glm::vec3 origin, u, v, normal;
        glm::vec2 extent;
        glm::ivec2 texels, at;
    };
    const StaticScene& scene_;
    Settings settings_;
    std::vector<Chart> charts_;
    int width_ = 0, height_ = 0;
    std::vector<glm::vec3> texelLight_;
    std::vector<std::uint8_t> texelOpen_;
    std::vector<int> texelChart_;
    std::vector<std::vector<glm::vec3>> vertexLight_;  // per piece, vertex-lit ones only
    std::vector<std::vector<glm::vec2>> vertexTexel_;  // per piece: each vertex's lightmap texel
    std::vector<std::pair<std::uint32_t, std::uint32_t>> corners_;  // (piece, vertex) lit per vertex

    void makeCharts(float density);
    void pack();
    glm::vec3 texelPosition(int texel) const;
    void bakeDirect();
    void bakeBounce();
    /// Gives texels in solid geometry the light of their open neighbours in the chart.
    void fillClosedTexels();
    glm::vec3 directAt(const RayHit& hit) const;
    eng::BakedLight output() const;
};

/// Runs `work(i)` for i in [0, count) on `threads` threads (0: one a core); the result of each
/// i must not depend on the others.
void parallelFor(int count, int threads, const std::function<void(int)>& work);

} // namespace bake
