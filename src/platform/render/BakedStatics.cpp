/*
 * Turns a loaded bake into drawable meshes and decides each frame which of them, and which of
 * their pieces, to draw. `build` matches the scene's renderers to baked pieces and measures bounds
 * and big faces while the vertices are still in memory. In a frame, `drawOccluders` has to fill
 * the occlusion buffer before `collect` tests against it. `collect` also does the GPU uploads, so
 * it needs the drawing context, whereas `remove` just marks a mesh stale for it. `shown` is the
 * state they share: a piece whose flag is 0 is neither uploaded nor used to hide others.
 */
#include "platform/render/BakedStatics.h"

#include <limits>
#include <map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/OcclusionBuffer.h"
#include "platform/render/TextureCache.h"

namespace eng {

std::vector<MeshRenderer*> BakedStatics::build(BakedLight baked, const std::vector<Candidate>& candidates,
                                               TextureCache& textures) {
    clear();
    // Pieces of the same key (two alike in one place) are matched in their order.
    std::map<std::uint64_t, std::vector<std::size_t>> bakedByKey;
    // Filled from the end so that `back()` is the lowest index left. If pieces 2 and 5 share a
    // key, the list is {5, 2}: the first candidate takes 2, the second 5, and a third finds it
    // empty and stays with the scene.
    for (std::size_t i = baked.pieces.size(); i-- > 0;) bakedByKey[baked.pieces[i]].push_back(i);
    std::vector<MeshRenderer*> pieceRenderer(baked.pieces.size(), nullptr);
    for (const Candidate& c : candidates) {
        auto it = bakedByKey.find(c.key);
        if (it == bakedByKey.end() || it->second.empty()) continue;
        pieceRenderer[it->second.back()] = c.renderer;
        it->second.pop_back();
    }

    std::vector<MeshRenderer*> taken;
    for (BakedMesh& m : baked.meshes) {
        Mesh& mesh = meshes_.emplace_back();
        mesh.texture = m.texture.empty() ? nullptr : textures.get(m.texture);
        mesh.vertexLit = m.vertexLit;
        mesh.vertices.reserve(m.vertices.size());
        for (const BakedVertex& v : m.vertices) mesh.vertices.push_back(PackedBakedVertex::pack(v));
        std::vector<BakedVertex>().swap(m.vertices);
        mesh.indices = std::move(m.indices);
        mesh.pieces = std::move(m.pieces);
        mesh.shown.assign(mesh.pieces.size(), 0);
        // Reads the vertices, indices and pieces, so it comes after all three are in place and
        // before `upload` frees the vertices.
        measure(mesh);
        for (std::size_t r = 0; r < mesh.pieces.size(); ++r) {
            MeshRenderer* renderer = pieceRenderer[mesh.pieces[r].piece];
            if (!renderer) continue;  // gone from the scene since the bake
            mesh.shown[r] = 1;
            // Kept as indices, not pointers, because `meshes_` may move its elements as it grows.
            meshOf_[renderer] = {meshes_.size() - 1, r};
            taken.push_back(renderer);
        }
    }
    lightmapWidth_ = baked.lightmapWidth;
    lightmapHeight_ = baked.lightmapHeight;
    lightmapTexels_ = std::move(baked.lightmap);
    visibility_ = std::move(baked.visibility);
    // Uploaded when first drawn, with the drawing context current.
    return taken;
}

void BakedStatics::measure(Mesh& mesh) {
    mesh.boundsMin = glm::vec3(std::numeric_limits<float>::max());
    mesh.boundsMax = glm::vec3(std::numeric_limits<float>::lowest());
    // A picture may have holes cut out of it (see the shader's discard), so only plain faces hide.
    mesh.occluderFirst.assign(1, 0);
    // A range without indices leaves `lo` and `hi` at their opposite extremes, which do not
    // disturb the mesh's bounds.
    for (const BakedMesh::PieceRange& range : mesh.pieces) {
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (std::uint32_t i = range.first; i < range.first + range.count; ++i) {
            lo = glm::min(lo, mesh.vertices[mesh.indices[i]].position);
            hi = glm::max(hi, mesh.vertices[mesh.indices[i]].position);
        }
        mesh.pieceMin.push_back(lo);
        mesh.pieceMax.push_back(hi);
        mesh.boundsMin = glm::min(mesh.boundsMin, lo);
        mesh.boundsMax = glm::max(mesh.boundsMax, hi);
        if (!mesh.texture)
            for (std::uint32_t i = range.first; i + 2 < range.first + range.count; i += 3) {
                const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
                const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
                const glm::vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
                // The cross product's length is twice the triangle's area. Legs of 2 and 2 at a
                // right angle give 2.0 and stay; legs of 2 and 1.9 give 1.9 and are dropped.
                if (0.5f * glm::length(glm::cross(b - a, c - a)) < kOccluderArea) continue;
                mesh.occluders.insert(mesh.occluders.end(), {a, b, c});
            }
        // Pushed for textured meshes too, so that entry r + 1 exists for each piece. Pieces with
        // 2, 0 and 1 big faces give 0, 6, 6, 9.
        mesh.occluderFirst.push_back(static_cast<std::uint32_t>(mesh.occluders.size()));
    }
}

void BakedStatics::clear() {
    meshes_.clear();
    meshOf_.clear();
    lightmap_.reset();
    lightmapTexels_.clear();
    visibility_ = BakedVisibility{};
}

// Clears the piece's flag at once, so it stops hiding things right away; its triangles leave the
// GPU when `collect` next reaches the mesh. A second call for the same renderer returns false.
bool BakedStatics::remove(MeshRenderer& renderer) {
    auto it = meshOf_.find(&renderer);
    if (it == meshOf_.end()) return false;
    Mesh& mesh = meshes_[it->second.first];
    mesh.shown[it->second.second] = 0;
    mesh.stale = true;
    meshOf_.erase(it);
    return true;
}

// Gathers the indices of the shown pieces and notes where each one starts. With counts 6, 3 and 9
// and the middle piece gone, the third starts at 6. The vertices go up whole and once, so the
// indices keep their meaning when pieces leave.
void BakedStatics::upload(Mesh& mesh) {
    mesh.stale = false;
    scratch_.clear();
    mesh.uploadedFirst.assign(mesh.pieces.size(), 0);
    for (std::size_t r = 0; r < mesh.pieces.size(); ++r) {
        if (!mesh.shown[r]) continue;
        const BakedMesh::PieceRange& range = mesh.pieces[r];
        mesh.uploadedFirst[r] = static_cast<std::uint32_t>(scratch_.size());
        scratch_.insert(scratch_.end(), mesh.indices.begin() + range.first, mesh.indices.begin() + range.first + range.count);
    }
    if (!mesh.gpu) {
        mesh.gpu = std::make_unique<GpuMesh>(mesh.vertices, scratch_);
        // Swapped out, not assigned `{}`: that would keep the vector's memory.
        std::vector<PackedBakedVertex>().swap(mesh.vertices);
    } else {
        mesh.gpu->setIndices(scratch_);
    }
}

// An eye outside the grid gives cell -1, for which `seesMesh` is true, so then the view test alone
// sorts out meshes.
void BakedStatics::drawOccluders(const glm::vec3& eye, OcclusionBuffer& occlusion) const {
    int from = visibility_.cellAt(eye);
    for (std::size_t m = 0; m < meshes_.size(); ++m) {
        const Mesh& mesh = meshes_[m];
        if (mesh.occluders.empty() || !visibility_.seesMesh(from, static_cast<int>(m)) ||
            occlusion.outsideView(mesh.boundsMin, mesh.boundsMax))
            continue;
        for (std::size_t r = 0; r < mesh.pieces.size(); ++r) {
            if (!mesh.shown[r]) continue;  // taken out of the scene: a broken wall hides nothing
            for (std::uint32_t i = mesh.occluderFirst[r]; i < mesh.occluderFirst[r + 1]; i += 3)
                occlusion.addTriangle(mesh.occluders[i], mesh.occluders[i + 1], mesh.occluders[i + 2]);
        }
    }
}

// Relies on `uploadedFirst`, so a stale mesh must be uploaded first. Three pieces of 6, 3 and 9
// indices with the middle one hidden give the runs {0, 6} and {9, 9}; with the last one hidden,
// the first two join as {0, 9}.
bool BakedStatics::cullPieces(Mesh& mesh, const OcclusionBuffer& occlusion) {
    mesh.drawn.clear();
    bool anyHidden = false;
    for (std::size_t r = 0; r < mesh.pieces.size(); ++r) {
        if (!mesh.shown[r]) continue;
        if (occlusion.hidden(mesh.pieceMin[r], mesh.pieceMax[r])) {
            anyHidden = true;
            ++occluded_;
            continue;
        }
        const std::uint32_t first = mesh.uploadedFirst[r], count = mesh.pieces[r].count;
        if (!mesh.drawn.empty() && mesh.drawn.back().first + mesh.drawn.back().count == first)
            mesh.drawn.back().count += count;  // runs on from the piece before
        else
            mesh.drawn.push_back({first, count});
    }
    // An empty list stands for the whole mesh when nothing is hidden; the return value tells that
    // apart from every piece being hidden.
    if (!anyHidden) mesh.drawn.clear();
    return !anyHidden || !mesh.drawn.empty();
}

// True as well when either place lies outside the grid.
bool BakedStatics::visible(const glm::vec3& eye, const glm::vec3& point) const {
    return visibility_.seesCell(visibility_.cellAt(eye), visibility_.cellAt(point));
}

void BakedStatics::collect(const glm::vec3& eye, std::vector<DrawItem>& items, const OcclusionBuffer* occlusion) {
    hidden_ = 0;
    occluded_ = 0;
    if (meshes_.empty()) return;
    // Happens once: afterwards `lightmap_` is set and the texels in memory are given up.
    if (!lightmap_ && lightmapWidth_ > 0 && lightmapHeight_ > 0) {
        lightmap_ = std::make_unique<Texture>();
        lightmap_->upload(Texture::Format::Rgba, lightmapWidth_, lightmapHeight_, lightmapTexels_.data());
        std::vector<std::uint8_t>().swap(lightmapTexels_);
    }
    int from = visibility_.cellAt(eye);
    for (std::size_t m = 0; m < meshes_.size(); ++m) {
        Mesh& mesh = meshes_[m];
        if (!visibility_.seesMesh(from, static_cast<int>(m))) {
            ++hidden_;
            continue;
        }
        if (occlusion && occlusion->hidden(mesh.boundsMin, mesh.boundsMax)) {
            ++occluded_;
            continue;
        }
        // Comes after the visibility tests, so a mesh costs no upload until it may be seen, and
        // before `cullPieces`, which needs the new offsets.
        if (mesh.stale) upload(mesh);
        // No indices are left when none of the mesh's pieces matched a renderer or all have been
        // removed.
        if (!mesh.gpu || mesh.gpu->indexCount() == 0) continue;
        if (occlusion && !cullPieces(mesh, *occlusion)) continue;
        DrawItem item;
        // The item points into this mesh, so it has to be used before the next `collect`, `build`
        // or `clear`.
        item.mesh = mesh.gpu.get();
        item.ranges = mesh.drawn.empty() ? nullptr : &mesh.drawn;
        item.material.texture = mesh.texture;
        item.material.lighting = mesh.vertexLit ? Lighting::Baked : Lighting::Lightmap;
        item.material.lightmap = mesh.vertexLit ? nullptr : lightmap_.get();
        items.push_back(item);
    }
}

} // namespace eng
