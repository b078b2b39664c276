#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/DrawList.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectLayout.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class Canvas;

/// One active interface object as laid out this frame.
struct WidgetNode {
    GameObject* object = nullptr;
    Rect screen;                   ///< window pixels, origin top left
    glm::vec2 pixelScale{1.0f};    ///< window pixels per layout unit
    float alpha = 1.0f;            ///< product of the canvas groups above and on it
    bool blocksRaycasts = true;    ///< no canvas group above lets the pointer through
    Turn2 turn;                    ///< the z rotations of the object and those above it
};

/// Lays out the canvases' object trees for a screen: every active object's rectangle in
/// window pixels, in drawing order (canvases by sorting order, then parents before
/// children and siblings in order).
class CanvasLayout {
public:
    void update(const std::vector<Canvas*>& canvases, glm::vec2 screen);
    const std::vector<WidgetNode>& nodes() const { return nodes_; }
    /// The node of an object laid out this frame, or null.
    const WidgetNode* find(const GameObject& object) const;

private:
    std::vector<WidgetNode> nodes_;

    void visit(GameObject& object, const Rect& parentLocal, const Affine2& parentToScreen, float alpha, bool blocks,
               const Turn2& parentTurn);
};

} // namespace eng::ui
