#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectLayout.h"

namespace eng::ui {

/// The rectangle of an interface object, placed in its parent's rectangle (y up; see
/// RectPlacement). The object's local scale scales it about its pivot, children included.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    RectPlacement placement() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
    /// Width and height in layout units as of the last layout.
    glm::vec2 size() const { return local_.size(); }
    /// The rectangle in window pixels (origin top left) as of the last layout.
    const Rect& screenRect() const { return screen_; }

private:
    friend class CanvasLayout;
    Rect local_;
    Rect screen_;
};

} // namespace eng::ui
