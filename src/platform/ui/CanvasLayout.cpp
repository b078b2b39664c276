/*
 * Flattens the object trees below the root canvases into one list of nodes with window rectangle,
 * alpha, pointer blocking and turn. update() sets up each root canvas, then visit() descends depth
 * first and hands the parent's rectangle, mapping and group state down. The order of the list is
 * therefore the drawing order. Each pass also writes the rectangles back into the RectTransforms
 * it meets.
 */
#include "platform/ui/CanvasLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/core/ComponentKind.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace eng::ui {

void CanvasLayout::update(const std::vector<Canvas*>& canvases, glm::vec2 screen) {
    nodes_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases) {
        // A canvas inside another is laid out as part of it.
        GameObject* parent = c->gameObject().parent();
        if (c->isActiveAndEnabled() && !(parent && parent->getComponentInParent<Canvas>())) roots.push_back(c);
    }
    // Stable, so canvases of equal order stay in the order they were passed in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : roots) {
        const float scale = c->scaleFactor(screen);
        // On a 1920x1080 screen with a scale of 1.5 the root is 1280x720 units, and its corner (0,
        // 0) maps to window (0, 1080).
        const Rect root{{0.0f, 0.0f}, screen / scale};
        // Layout space has y up from the lower-left corner; the window has y down from the top.
        const Affine2 toScreen{{scale, -scale}, {0.0f, screen.y}};
        GameObject& object = c->gameObject();
        if (RectTransform* rt = object.getComponent<RectTransform>()) {
            rt->local_ = root;
            rt->screen_ = toScreen.apply(root);
        }
        WidgetNode node{&object, toScreen.apply(root), glm::vec2(scale), 1.0f, true, Turn2{}};
        float alpha = 1.0f;
        bool blocks = true;
        for (const CanvasGroup* g : object.getComponents<CanvasGroup>())
            if (g->enabled()) alpha *= g->alpha(), blocks = blocks && g->blocksRaycasts;
        node.alpha = alpha;
        node.blocksRaycasts = blocks;
        nodes_.push_back(node);
        // The root fills the screen: its own placement, local scale and rotation are not read,
        // only those of its descendants.
        for (const auto& child : object.children()) visit(*child, root, toScreen, alpha, blocks, Turn2{});
    }
}

void CanvasLayout::visit(GameObject& object, const Rect& parentLocal, const Affine2& parentToScreen, float alpha,
                         bool blocks, const Turn2& parentTurn) {
    // Ends the whole branch: the objects below get no node, and their RectTransforms keep the
    // rectangles of an earlier pass.
    if (!object.activeSelf()) return;
    RectTransform* rt = object.getComponent<RectTransform>();
    const Rect local = rt ? placeInParent(parentLocal, rt->placement()) : parentLocal;
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    const glm::vec3 scale = object.transform().localScale;
    const Affine2 toScreen = parentToScreen.scaledAbout(local.min + local.size() * pivot, {scale.x, scale.y});
    // alpha and blocks are this call's own copies, so a group affects its branch but not its
    // siblings. A group of 0.5 inside another of 0.5 gives 0.25.
    for (const auto& c : object.components())
        if (const CanvasGroup* g = ComponentKind<CanvasGroup>::of(*c); g && g->enabled())
            alpha *= g->alpha(), blocks = blocks && g->blocksRaycasts;

    // A z rotation turns the object and its children about its pivot (a wheel, a dial).
    const glm::quat& q = object.transform().localRotation;
    // For a rotation about z alone, q.z is sin(a/2) and q.w is cos(a/2), so doubling the
    // arctangent gives the angle a.
    const float angle = 2.0f * std::atan2(q.z, q.w);
    const Turn2 turn =
        std::abs(angle) > 1e-6f ? parentTurn.then(angle, toScreen.apply(local.min + local.size() * pivot)) : parentTurn;

    // The rectangle is stored unturned and the turn beside it. The scale needs abs because its y
    // is negative after the flip to window space.
    WidgetNode node{&object, toScreen.apply(local), glm::abs(toScreen.scale), alpha, blocks, turn};
    if (rt) {
        rt->local_ = local;
        rt->screen_ = node.screen;
    }
    nodes_.push_back(node);
    for (const auto& child : object.children()) visit(*child, local, toScreen, alpha, blocks, turn);
}

// The pointer holds until the next update(), which refills nodes_.
const WidgetNode* CanvasLayout::find(const GameObject& object) const {
    for (const WidgetNode& n : nodes_)
        if (n.object == &object) return &n;
    return nullptr;
}

} // namespace eng::ui
