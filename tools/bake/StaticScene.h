#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "bake/RayScene.h"
#include "platform/render/BakedLight.h"
#include "platform/render/RenderFrame.h"

namespace eng {
class Scene;
}

namespace bake {

/// A static piece's mesh renderer as the bake sees it: its triangles in world space.
struct BakePiece {
    std::uint64_t key = 0;
    std::string mesh;
    std::string texture;
    glm::mat4 world{1.0f};
    glm::vec3 albedo{1.0f};  ///< linear
    std::vector<eng::BakedVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool vertexLit = false;
    glm::vec3 centre{0.0f};
};

/// What the light and probe bakes share: the scene's static pieces in the order the game
/// merges them, the lights it bakes, and the rays against the static geometry.
class StaticScene {
public:
    /// Collects the static pieces and the lights of a loaded scene (a light marked dynamic, or
    /// switched off, is left out) and builds the ray hierarchy.
    explicit StaticScene(const eng::Scene& scene);
    /// A scene made by hand (tests).
    StaticScene(std::vector<BakePiece> pieces, std::vector<eng::LightItem> lights);

    std::vector<BakePiece> pieces;
    std::vector<eng::LightItem> lights;
    RayScene rays;
    /// For each triangle of `rays`: the piece and the first of its three indices.
    struct TriangleSource {
        std::uint32_t piece;
        std::uint32_t firstIndex;
    };
    std::vector<TriangleSource> sources;

    /// The key of what the bake is made from (`eng::BakedLight::inputKey`).
    std::uint64_t inputKey() const;

    /// The lights' colour times intensity, linear, as the renderer's shader uses it.
    static glm::vec3 radiance(const eng::LightItem& light);

private:
    void buildRays();
};

} // namespace bake
