/*
 * Supplies the triangles of a collider from its own lists or, when both are empty, from the
 * object's renderer, and derives its shape, bounds and bake triangles from them. All of these go
 * through one mesh that is built at the first request and then shared, so later edits to the lists
 * have no effect on it.
 */
#include "platform/physics/MeshCollider.h"

#include <glm/common.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/MeshTriangles.h"
#include "platform/render/MeshRenderer.h"

namespace eng {

std::shared_ptr<const TriangleMesh> MeshCollider::mesh() const {
    if (mesh_) return mesh_;
    auto m = std::make_shared<TriangleMesh>();
    std::string problem;
    if (!vertices.empty() || !triangles.empty()) {
        m->vertices = vertices;
        m->indices = triangles;
        if (!m->valid())
            problem = "triangle indices do not fit " + std::to_string(vertices.size()) + " vertices";
    } else if (const auto* renderer = gameObject().getComponent<MeshRenderer>()) {
        if (auto shape = meshTriangles(renderer->mesh, engine().resources(), problem)) *m = std::move(*shape);
    } else {
        problem = "no triangles and no MeshRenderer";
    }
    // A failure is cached as an empty mesh too, so the warning is logged once and callers get a
    // mesh, never null.
    if (!problem.empty()) {
        Log::warning("MeshCollider on '" + gameObject().path() + "': " + problem + "; it collides with nothing");
        m = std::make_shared<TriangleMesh>();
    }
    mesh_ = std::move(m);
    return mesh_;
}

ShapeDesc MeshCollider::worldShape(const glm::vec3& scale) const {
    // The centre offset is part of the placement; the triangles keep their own units.
    return ShapeDesc::triangles(mesh(), scale);
}

LocalBox MeshCollider::localBounds() const {
    const auto& m = *mesh();
    // Without vertices there is no first one to start the bounds from.
    if (m.vertices.empty()) return {center, glm::vec3(0.0f)};
    glm::vec3 lo = m.vertices.front(), hi = lo;
    for (const auto& v : m.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // With x from 0 to 4 and a centre offset of 1, the box is centred at 3 with half size 2.
    return {center + (lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

TriangleMesh MeshCollider::worldTriangles() const {
    TriangleMesh out = *mesh();
    glm::mat4 toWorld = transform().localToWorld();
    // The offset is added before the matrix, so it turns and scales with the object.
    for (auto& v : out.vertices) v = glm::vec3(toWorld * glm::vec4(center + v, 1.0f));
    return out;
}

ENG_REGISTER_COMPONENT(MeshCollider, field("vertices", &MeshCollider::vertices),
                       field("triangles", &MeshCollider::triangles), field("center", &Collider::center),
                       field("isTrigger", &Collider::isTrigger))

} // namespace eng
