/*
 * Gathers the bake's input by visiting a scene's objects and sorting their colliders' world
 * triangles into walkable ground and cut-out boxes. An exclusion on the object or an ancestor is
 * looked up first and decides alone; the trigger and mover tests apply only to what is not
 * excluded.
 */
#include "platform/nav/NavSceneGeometry.h"

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavExclude.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

namespace {
// Needs at least one vertex, because the box grows from the first one.
NavGeometry::Box boundsOf(const TriangleMesh& mesh) {
    NavGeometry::Box box{mesh.vertices.front(), mesh.vertices.front()};
    for (const auto& v : mesh.vertices) {
        box.min = glm::min(box.min, v);
        box.max = glm::max(box.max, v);
    }
    return box;
}

// The nearest enabled exclusion wins, starting at the object itself; a disabled one is passed over
// and the search goes on upwards.
const NavExclude* exclusionOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (const auto* e = p->getComponent<NavExclude>(); e && e->enabled()) return e;
    return nullptr;
}
} // namespace

NavGeometry collectNavGeometry(const Scene& scene) {
    NavGeometry g;
    scene.forEach(
        [&](GameObject& o) {
            const NavExclude* excluded = exclusionOf(o);
            bool movesOnItsOwn = o.getComponent<Rigidbody>() || o.getComponent<CharacterController>() ||
                                 o.getComponent<NavAgent>();
            for (Collider* c : o.getComponents<Collider>()) {
                if (!c->isActiveAndEnabled()) continue;
                // Tested before triggers and movers, so even a trigger under a carving exclusion
                // cuts out its box.
                if (excluded) {
                    TriangleMesh shape = c->worldTriangles();
                    if (excluded->carve && !shape.vertices.empty()) g.cutOut.push_back(boundsOf(shape));
                    continue;
                }
                if (c->isTrigger || movesOnItsOwn) continue;
                NavGeometry::append(g.walkable, c->worldTriangles());
            }
        },
        false);
    return g;
}

} // namespace eng
