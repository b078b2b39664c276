#include "platform/render/StaticMeshBatch.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/StaticPieces.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace eng {

namespace {

// Merged meshes are cut into cells of this size (metres along x and z). With the software
// renderer of our test machines a frame costs less with small cells, culled one by one, than
// with fewer draws of larger meshes: chapter one's house draws in about twice the calls of its
// instanced pieces, in some 10% less time.
constexpr float kCell = 4.0f;

// The same conversion as the renderer's: a gamma of 2.
glm::vec3 toLinear(glm::vec3 c) {
    c = glm::clamp(c, 0.0f, 1.0f);
    return c * c;
}

bool sameLight(const LightItem& a, const LightItem& b) {
    return a.type == b.type && a.position == b.position && a.direction == b.direction && a.color == b.color &&
           a.intensity == b.intensity && a.range == b.range && a.spotAngle == b.spotAngle;
}

} // namespace

bool StaticMeshBatch::mergeable(const MeshRenderer& renderer) {
    return renderer.color.a >= 0.999f && Primitives::byName(renderer.mesh).has_value();
}

const MeshData* StaticMeshBatch::shape(const std::string& name) {
    auto it = shapes_.find(name);
    if (it == shapes_.end()) {
        std::optional<MeshData> data = Primitives::byName(name);
        if (!data) return nullptr;
        it = shapes_.emplace(name, std::move(*data)).first;
    }
    return &it->second;
}

void StaticMeshBatch::clear() {
    chunks_.clear();
    chunkOf_.clear();
    lightsAtBuild_.clear();
}

void StaticMeshBatch::build(const std::vector<Piece>& pieces, const std::vector<Light*>& lights) {
    clear();
    std::vector<LightItem> items;
    for (const Light* l : lights) {
        items.push_back(l->item());
        lightsAtBuild_.emplace(l, items.back());
    }
    using Key = std::tuple<const Texture*, std::vector<const Light*>, int, int>;
    std::map<Key, std::size_t> chunkByKey;
    for (const Piece& piece : pieces) {
        const MeshData* data = shape(piece.renderer->mesh);
        if (!data) continue;
        BoundingSphere bounds =
            worldBounds(data->boundsMin(), data->boundsMax(), piece.renderer->transform().localToWorld());
        LightPicker::Choice choice{};
        int count = LightPicker::pick(items, bounds, choice);
        std::vector<const Light*> chosen;
        for (int i = 0; i < count; ++i) chosen.push_back(lights[static_cast<std::size_t>(choice[i])]);
        glm::ivec3 cell = StaticPieces::cellOf(bounds.centre, kCell);
        auto [it, added] = chunkByKey.try_emplace(Key{piece.texture, chosen, cell.x, cell.z}, chunks_.size());
        if (added) {
            Chunk& chunk = chunks_.emplace_back();
            chunk.texture = piece.texture;
            chunk.lights = std::move(chosen);
        }
        Piece sized = piece;
        sized.size = bounds.radius;
        chunks_[it->second].pieces.push_back(sized);
        chunkOf_[piece.renderer] = it->second;
    }
    // Large pieces first: within a mesh nothing sorts by distance, and walls and floors drawn
    // before the small things in front of them leave the least hidden surface to shade.
    for (Chunk& chunk : chunks_)
        std::stable_sort(chunk.pieces.begin(), chunk.pieces.end(), [](const Piece& a, const Piece& b) {
            return a.size > b.size;
        });
    // The meshes are uploaded when first drawn, with the drawing context current.
}

void StaticMeshBatch::upload(Chunk& chunk) {
    chunk.stale = false;
    chunk.mesh.reset();
    MeshData merged;
    std::vector<VertexTint> tints;
    for (const Piece& piece : chunk.pieces) {
        const MeshRenderer& r = *piece.renderer;
        const MeshData* data = shape(r.mesh);
        glm::mat4 world = r.transform().localToWorld();
        glm::mat3 normals = glm::inverseTranspose(glm::mat3(world));
        VertexTint tint{glm::vec4(toLinear(glm::vec3(r.color)), r.color.a), toLinear(r.emissive)};
        auto base = static_cast<std::uint32_t>(merged.vertices.size());
        for (const Vertex& v : data->vertices)
            merged.vertices.push_back({glm::vec3(world * glm::vec4(v.position, 1.0f)), normals * v.normal, v.uv});
        for (std::uint32_t i : data->indices) merged.indices.push_back(base + i);
        tints.resize(merged.vertices.size(), tint);
    }
    if (!merged.indices.empty()) chunk.mesh = std::make_unique<GpuMesh>(merged, tints);
}

bool StaticMeshBatch::remove(MeshRenderer& renderer) {
    auto it = chunkOf_.find(&renderer);
    if (it == chunkOf_.end()) return false;
    Chunk& chunk = chunks_[it->second];
    chunkOf_.erase(it);
    chunk.pieces.erase(std::remove_if(chunk.pieces.begin(), chunk.pieces.end(),
                                      [&](const Piece& p) { return p.renderer == &renderer; }),
                       chunk.pieces.end());
    chunk.stale = true;
    return true;
}

std::size_t StaticMeshBatch::meshCount() const {
    return static_cast<std::size_t>(
        std::count_if(chunks_.begin(), chunks_.end(), [](const Chunk& c) { return !c.pieces.empty(); }));
}

int StaticMeshBatch::chooseLights(const Chunk& chunk, LightPicker::Choice& chosen) {
    BoundingSphere bounds = worldBounds(chunk.mesh->boundsMin(), chunk.mesh->boundsMax(), glm::mat4(1.0f));
    int count = 0;
    bool intact = true;
    for (const Light* l : chunk.lights) {
        auto it = indexOf_.find(l);
        bool kept = it != indexOf_.end() && std::find(changed_.begin(), changed_.end(), it->second) == changed_.end();
        if (kept)
            chosen[count++] = it->second;
        else
            intact = false;
    }
    if (!intact) return LightPicker::pick(current_, bounds, chosen);  // one of its own went out or moved
    // Lights that appeared or changed since the build compete with the mesh's own for its slots.
    candidates_.clear();
    candidateIndex_.assign(chosen.begin(), chosen.begin() + count);
    for (int i : changed_)
        if (LightPicker::reaches(current_[static_cast<std::size_t>(i)], bounds)) candidateIndex_.push_back(i);
    std::sort(candidateIndex_.begin(), candidateIndex_.end());
    if (static_cast<int>(candidateIndex_.size()) == count) {
        std::copy(candidateIndex_.begin(), candidateIndex_.end(), chosen.begin());
        return count;
    }
    for (int i : candidateIndex_) candidates_.push_back(current_[static_cast<std::size_t>(i)]);
    LightPicker::Choice picked{};
    count = LightPicker::pick(candidates_, bounds, picked);
    for (int i = 0; i < count; ++i) chosen[i] = candidateIndex_[static_cast<std::size_t>(picked[i])];
    return count;
}

void StaticMeshBatch::collect(const std::vector<Light*>& lights, std::vector<DrawItem>& items) {
    if (chunks_.empty()) return;
    indexOf_.clear();
    changed_.clear();
    current_.clear();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        indexOf_[lights[i]] = static_cast<int>(i);
        current_.push_back(lights[i]->item());
        auto at = lightsAtBuild_.find(lights[i]);
        if (at == lightsAtBuild_.end() || !sameLight(at->second, current_.back())) changed_.push_back(static_cast<int>(i));
    }
    for (Chunk& chunk : chunks_) {
        if (chunk.stale) upload(chunk);
        if (!chunk.mesh) continue;
        DrawItem item;
        item.mesh = chunk.mesh.get();
        item.material.texture = chunk.texture;
        item.lightCount = chooseLights(chunk, item.lights);
        items.push_back(item);
    }
}

} // namespace eng
