#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/BakedLight.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

namespace eng {

class MeshRenderer;
class OcclusionBuffer;
class TextureCache;

/// The static pieces of a scene drawn from its bake: the baked meshes with their lightmap,
/// each piece of the scene matched to its baked triangles by its key (`bakedPieceKey`). A piece
/// the scene holds and the bake lacks stays with the scene's other renderers; a baked piece the
/// scene lacks, or one switched off later, leaves its mesh. Meshes the camera's cell cannot see
/// are not drawn (see `BakedVisibility`), nor are meshes or pieces wholly behind the big
/// untextured faces of the meshes it may see (`OcclusionBuffer`).
class BakedStatics {
public:
    /// A running static renderer and its key.
    struct Candidate {
        MeshRenderer* renderer = nullptr;
        std::uint64_t key = 0;
    };

    /// Takes the bake over; returns the renderers it draws from now on.
    std::vector<MeshRenderer*> build(BakedLight baked, const std::vector<Candidate>& candidates,
                                     TextureCache& textures);
    void clear();
    bool empty() const { return meshes_.empty(); }
    /// Takes a renderer's triangles out of its mesh; false if it was not drawn from the bake.
    bool remove(MeshRenderer& renderer);
    /// Draws the big faces of the meshes the camera at `eye` may see into `occlusion`.
    void drawOccluders(const glm::vec3& eye, OcclusionBuffer& occlusion) const;
    /// Appends the meshes the camera at `eye` may see; with `occlusion`, not those it hides.
    void collect(const glm::vec3& eye, std::vector<DrawItem>& items, const OcclusionBuffer* occlusion = nullptr);
    /// Whether something at `point` may be seen from the camera at `eye`.
    bool visible(const glm::vec3& eye, const glm::vec3& point) const;

    std::size_t pieceCount() const { return meshOf_.size(); }
    std::size_t meshCount() const { return meshes_.size(); }
    /// Meshes left out of the last `collect` because their cell is out of sight.
    int hiddenLastFrame() const { return hidden_; }
    /// Meshes and pieces of meshes left out of the last `collect` because nearer faces hide them.
    int occludedLastFrame() const { return occluded_; }

    /// Faces of at least this area hide what is behind them.
    static constexpr float kOccluderArea = 2.0f;

private:
    struct Mesh {
        const Texture* texture = nullptr;
        bool vertexLit = false;
        std::vector<PackedBakedVertex> vertices;  // until uploaded
        std::vector<std::uint32_t> indices;
        std::vector<BakedMesh::PieceRange> pieces;
        std::vector<std::uint8_t> shown;    // one per range
        // Each range's big faces, three corners a triangle, from occluderFirst[r] to [r + 1].
        std::vector<glm::vec3> occluders;
        std::vector<std::uint32_t> occluderFirst;
        glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};
        std::vector<glm::vec3> pieceMin, pieceMax;  // per range
        std::vector<std::uint32_t> uploadedFirst;   // per shown range: where it starts on the GPU
        std::vector<IndexRange> drawn;              // the last frame's runs of unhidden pieces
        std::unique_ptr<GpuMesh> gpu;
        bool stale = true;
    };
    std::vector<Mesh> meshes_;
    std::unordered_map<const MeshRenderer*, std::pair<std::size_t, std::size_t>> meshOf_;  // mesh, range
    std::unique_ptr<Texture> lightmap_;
    int lightmapWidth_ = 0, lightmapHeight_ = 0;
    std::vector<std::uint8_t> lightmapTexels_;  // until uploaded
    BakedVisibility visibility_;
    int hidden_ = 0;
    int occluded_ = 0;
    std::vector<std::uint32_t> scratch_;

    void upload(Mesh& mesh);
    /// The bounds of the mesh and of each of its pieces, and each piece's faces that hide.
    static void measure(Mesh& mesh);
    /// Leaves out of `mesh.drawn` the pieces `occlusion` hides, counting them; false if it hides
    /// them all.
    bool cullPieces(Mesh& mesh, const OcclusionBuffer& occlusion);
};

} // namespace eng
