#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/BakedFile.h"
#include "platform/render/RenderFrame.h"

namespace eng {

/// A corner of baked static geometry, in world space; colours linear.
struct BakedVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};       ///< of the surface's picture
    glm::vec2 lightUv{0.0f};  ///< into the lightmap (lightmapped meshes)
    glm::vec3 light{0.0f};    ///< the light that falls on it (vertex-lit meshes)
    glm::vec4 tint{1.0f};
    glm::vec3 glow{0.0f};
};

/// One merged mesh of static pieces sharing a picture, a way of being lit and a grid cell.
struct BakedMesh {
    /// The triangles of one static piece, so that a piece that goes away can leave the mesh.
    struct PieceRange {
        std::uint32_t piece = 0;  ///< index into `BakedLight::pieces`
        std::uint32_t first = 0;  ///< first index
        std::uint32_t count = 0;  ///< number of indices
    };
    std::string texture;      ///< asset path; empty: none
    bool vertexLit = false;   ///< light per vertex instead of from the lightmap
    glm::ivec3 cell{0};       ///< the visibility cell its pieces' middles lie in (see `BakedVisibility`)
    std::vector<BakedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<PieceRange> pieces;
};

/// What can be seen from where: the scene's space cut into cells of `cellSize` metres from
/// `origin`, `size` of them along each axis; for each cell the camera may stand in, the cells
/// through which it may see something and the baked meshes it may see. A cell with no lists
/// (the camera outdoors, inside solid geometry or above the grid) sees everything.
struct BakedVisibility {
    glm::vec3 origin{0.0f};
    float cellSize = 4.0f;
    glm::ivec3 size{0};
    /// Per cell (x fastest, then y, then z): bit sets over the cells and over
    /// `BakedLight::meshes`; empty: sees everything.
    std::vector<std::vector<std::uint64_t>> cells;
    std::vector<std::vector<std::uint64_t>> meshes;

    int cellCount() const { return size.x * size.y * size.z; }
    /// The index of the cell holding a point, or -1 outside the grid.
    int cellAt(const glm::vec3& point) const;
    int indexOf(const glm::ivec3& cell) const;
    /// Whether from cell `from` anything in cell `to` may be seen (true when unknown).
    bool seesCell(int from, int to) const;
    /// Whether from cell `from` the baked mesh of an index may be seen (true when unknown).
    bool seesMesh(int from, int mesh) const;
};

/// The static light of a scene as the bake tool wrote it: the static pieces it saw (a key each,
/// in the order of `StaticPieces::collect`), their geometry merged and lit, the lightmap, and
/// which cells see which.
struct BakedLight {
    std::vector<std::uint64_t> pieces;
    std::vector<BakedMesh> meshes;
    int lightmapWidth = 0;
    int lightmapHeight = 0;
    /// RGBA, 4 bytes a texel, rows from v = 0; light = `kLightRange` * (value / 255)^2.
    std::vector<std::uint8_t> lightmap;
    BakedVisibility visibility;

    /// The brightest light a lightmap texel holds; brighter light is clipped.
    static constexpr float kLightRange = 4.0f;
    static std::uint8_t encode(float light);
    static float decode(std::uint8_t value);

    /// The file's name in a scene's bake folder.
    static constexpr const char* kFile = "light.bin";

    /// The key of what a bake is made from: the static pieces' keys in their order and the
    /// baked lights (the scene's lights not marked dynamic, switched on), as the scene gives them
    /// at load. A bake of another key is stale.
    static std::uint64_t inputKey(const std::vector<std::uint64_t>& pieces, const std::vector<LightItem>& lights);

    /// Writes the file with the key of its inputs; false with the reason.
    bool write(const std::filesystem::path& file, std::uint64_t key, std::string& error) const;
    /// Reads a file written by `write` for the same key; anything but current leaves this
    /// empty, with the reason in `reason`.
    BakedFile::Status read(const std::filesystem::path& file, std::uint64_t key, std::string& reason);
};

/// The key of a static piece's mesh renderer: its object's path, its place among the object's
/// renderers, its shape, picture, colours and placement. The bake and the game compute it alike,
/// so the game knows the baked pieces are those it loaded.
std::uint64_t bakedPieceKey(const std::string& path, int rendererIndex, const std::string& mesh,
                            const std::string& texture, const glm::vec4& color, const glm::vec3& emissive,
                            const float* world16);

} // namespace eng
