#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/GpuMesh.h"
#include "platform/render/LightPicker.h"
#include "platform/render/RenderFrame.h"

namespace eng {

class Light;
class MeshRenderer;
class Texture;

/// The static pieces' meshes (see `StaticPieces`) merged at load into one mesh per picture, set
/// of lights and grid cell, their colours kept per vertex: two thousand boards cost the frame what
/// their few hundred meshes do, culled mesh by mesh. Each piece keeps the lights it would
/// have been given alone. A light that appears or changes later competes for the slots of the
/// meshes it reaches; a mesh whose own light goes out or moves picks afresh by its bounds, and a
/// piece with more than four lights in reach may then be lit a little otherwise than alone. A piece switched off leaves its mesh, which is built again without it.
class StaticMeshBatch {
public:
    /// A renderer to merge, with the picture it shows (null: none).
    struct Piece {
        MeshRenderer* renderer = nullptr;
        const Texture* texture = nullptr;
        float size = 0.0f;  ///< the radius of its bounds, set by `build`
    };

    /// Whether a renderer can be merged at all: a built-in shape, opaque.
    static bool mergeable(const MeshRenderer& renderer);
    /// Merges the pieces, giving each the lights it gets among `lights` today.
    void build(const std::vector<Piece>& pieces, const std::vector<Light*>& lights);
    void clear();
    /// Takes a renderer out of its mesh; false if it was not merged.
    bool remove(MeshRenderer& renderer);
    /// Appends the merged meshes, with their lights as indices into `lights` (the frame's).
    void collect(const std::vector<Light*>& lights, std::vector<DrawItem>& items);

    std::size_t pieceCount() const { return chunkOf_.size(); }
    std::size_t meshCount() const;

private:
    struct Chunk {
        const Texture* texture = nullptr;
        std::vector<const Light*> lights;  // in the order of the scene's lights
        std::vector<Piece> pieces;
        std::unique_ptr<GpuMesh> mesh;
        bool stale = true;
    };
    std::vector<Chunk> chunks_;
    std::unordered_map<const MeshRenderer*, std::size_t> chunkOf_;
    std::unordered_map<const Light*, LightItem> lightsAtBuild_;
    std::map<std::string, MeshData, std::less<>> shapes_;
    std::unordered_map<const Light*, int> indexOf_;
    std::vector<int> changed_;
    std::vector<LightItem> current_;  // the frame's lights
    std::vector<LightItem> candidates_;
    std::vector<int> candidateIndex_;

    const MeshData* shape(const std::string& name);
    void upload(Chunk& chunk);
    /// The chunk's lights this frame, as indices into the frame's lights; returns how many.
    int chooseLights(const Chunk& chunk, LightPicker::Choice& chosen);
};

} // namespace eng
