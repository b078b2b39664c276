/*
 * Gathers what the bakes work from: static meshes moved to world space, the lights to bake and a
 * ray hierarchy over all the triangles. Both constructors end in `buildRays`, which also records
 * the piece each triangle came from. `sources` refers to pieces and indices by position, so
 * neither may be reordered once the rays are built.
 */
#include "bake/StaticScene.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "bake/TreeShapes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticPieces.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/StaticMeshBatch.h"

namespace bake {

namespace {

// The renderer's conversion of authored colours to linear light: a gamma of 2.
glm::vec3 toLinear(glm::vec3 c) {
    // Clamping comes first because squaring would turn a negative channel positive. A channel of
    // 0.5 becomes 0.25.
    c = glm::clamp(c, 0.0f, 1.0f);
    return c * c;
}

BakePiece pieceOf(const eng::MeshRenderer& r, int rendererIndex) {
    BakePiece p;
    p.mesh = r.mesh;
    p.texture = r.texture;
    p.world = r.transform().localToWorld();
    p.key = eng::bakedPieceKey(r.gameObject().path(), rendererIndex, r.mesh, r.texture, r.color, r.emissive,
                               glm::value_ptr(p.world));
    p.albedo = toLinear(glm::vec3(r.color));
    std::optional<eng::MeshData> data = TreeShapes::replacement(r.gameObject().name(), r.mesh);
    if (!data) data = eng::Primitives::byName(r.mesh);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before normalizing. It also carries normals correctly
    // through a mirroring, so only the winding needs mending below.
    glm::mat3 normals = glm::inverseTranspose(glm::mat3(p.world));
    eng::BakedVertex corner;
    corner.tint = glm::vec4(p.albedo, r.color.a);
    corner.glow = toLinear(r.emissive);
    for (const eng::Vertex& v : data->vertices) {
        corner.position = glm::vec3(p.world * glm::vec4(v.position, 1.0f));
        glm::vec3 n = normals * v.normal;
        // Normalizing a zero vector would give NaN, so a vertex without a usable normal points up.
        corner.normal = glm::dot(n, n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
        corner.uv = v.uv;
        p.vertices.push_back(corner);
    }
    p.indices = data->indices;
    // A mirroring placement turns the triangles inside out: wind them back.
    if (glm::determinant(glm::mat3(p.world)) < 0.0f)
        for (std::size_t i = 0; i + 2 < p.indices.size(); i += 3) std::swap(p.indices[i + 1], p.indices[i + 2]);
    return p;
}

} // namespace

StaticScene::StaticScene(const eng::Scene& scene) {
    for (eng::GameObject* o : eng::StaticPieces::collect(scene)) {
        int index = 0;
        for (eng::MeshRenderer* r : o->getComponents<eng::MeshRenderer>()) {
            if (r->enabled() && eng::StaticMeshBatch::mergeable(*r)) pieces.push_back(pieceOf(*r, index));
            // Counts skipped renderers too: if the second of three is disabled, the others keep
            // the indices 0 and 2 in their keys.
            ++index;
        }
    }
    scene.forEach(
        [this](eng::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (eng::Light* l : o.getComponents<eng::Light>())
                if (l->enabled() && !l->dynamic && l->intensity > 0.0f) lights.push_back(l->item());
        },
        false);
    buildRays();
}

StaticScene::StaticScene(std::vector<BakePiece> p, std::vector<eng::LightItem> l)
    : pieces(std::move(p)), lights(std::move(l)) {
    buildRays();
}

void StaticScene::buildRays() {
    // Adds the triangles piece by piece, pushing a source for each, so that `RayHit::triangle`
    // indexes `sources` directly. Two triangles in piece 0 and one in piece 1 give {0, 0}, {0, 3},
    // {1, 0}.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        BakePiece& p = pieces[i];
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (const eng::BakedVertex& v : p.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        // The middle of the bounding box, not the mean of the vertices, so densely tessellated
        // parts do not pull it.
        p.centre = p.vertices.empty() ? glm::vec3(0.0f) : (lo + hi) * 0.5f;
        for (std::size_t t = 0; t + 2 < p.indices.size(); t += 3) {
            rays.add(p.vertices[p.indices[t]].position, p.vertices[p.indices[t + 1]].position,
                     p.vertices[p.indices[t + 2]].position);
            sources.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(t)});
        }
    }
    rays.build();
}

std::uint64_t StaticScene::inputKey() const {
    std::vector<std::uint64_t> keys;
    for (const BakePiece& p : pieces) keys.push_back(p.key);
    return eng::BakedLight::inputKey(keys, lights);
}

// Intensity multiplies after the squaring and is not clamped, so the result may exceed 1: colour
// 0.5 at intensity 8 gives 0.25 * 8 = 2.
glm::vec3 StaticScene::radiance(const eng::LightItem& light) { return toLinear(light.color) * light.intensity; }

} // namespace bake
