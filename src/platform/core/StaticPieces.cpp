/*
 * Walks each root's tree once: the static mark and the state of the parents go down, and whether
 * the subtree is plain geometry comes back up.
 */
#include "platform/core/StaticPieces.h"

#include <cmath>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace eng {

namespace {

bool mergeableComponent(const Component& c) { return c.enabled() && c.isStaticGeometry(); }

bool carriesOnlyGeometry(const GameObject& o) {
    for (const auto& c : o.components())
        if (!mergeableComponent(*c)) return false;
    return true;
}

// Walks a subtree; returns whether everything in it carries only geometry.
bool visit(GameObject& o, bool markedAbove, bool parentsClean, std::vector<GameObject*>& out) {
    bool own = carriesOnlyGeometry(o);
    bool marked = markedAbove || o.isStatic();
    // Whether the object is a piece is known only after its children, so its place is kept and it
    // goes in ahead of them.
    std::size_t at = out.size();
    bool below = true;
    // The call stands left of && so that siblings are still visited after one has failed.
    for (const auto& child : o.children()) below = visit(*child, marked, parentsClean && own, out) && below;
    bool clean = own && below;
    if (clean && marked && parentsClean && o.activeInHierarchy() && o.compareTag("Untagged") &&
        !o.components().empty())
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), &o);
    return clean;
}

} // namespace

std::vector<GameObject*> StaticPieces::collect(const Scene& scene) {
    std::vector<GameObject*> out;
    for (const auto& root : scene.roots()) visit(*root, false, true, out);
    return out;
}

glm::ivec3 StaticPieces::cellOf(const glm::vec3& point, float size) {
    // Rounds down, not towards zero: at size 10, x = -3 falls in cell -1, not in 0 with x = 3.
    return {static_cast<int>(std::floor(point.x / size)), 0, static_cast<int>(std::floor(point.z / size))};
}

} // namespace eng
