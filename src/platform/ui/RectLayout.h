#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"

namespace eng::ui {

/// Where a rectangle sits in its parent, in the parent's units with y up (anchor (0, 0) is
/// the parent's lower-left corner, (1, 1) its upper-right one).
struct RectPlacement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};             ///< the point of the rectangle that anchoredPosition places
    glm::vec2 anchoredPosition{0.0f};  ///< pivot's offset from the anchors' reference point
    glm::vec2 sizeDelta{100.0f};       ///< size beyond the distance between the anchors
};

/// A mapping p -> p * scale + offset from one layout space to another (per axis; a negative
/// scale flips the axis).
struct Affine2 {
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};

    glm::vec2 apply(glm::vec2 p) const { return p * scale + offset; }
    /// The image of a rectangle, corners sorted again.
    Rect apply(const Rect& r) const;
    /// Scales by `factor` about `pivot` (in this mapping's source space), then maps.
    Affine2 scaledAbout(glm::vec2 pivot, glm::vec2 factor) const;
};

/// The rectangle of a child placed in its parent's rectangle.
Rect placeInParent(const Rect& parent, const RectPlacement& placement);

/// The scale from layout units to pixels that keeps a reference resolution's layout on any
/// screen: a blend (in log space) between matching the width (match 0) and the height (1).
float canvasScale(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);

/// How a canvas fits its reference resolution to the screen.
enum class ScreenMatchMode {
    MatchWidthOrHeight,  ///< by `canvasScale`'s blend
    Expand,              ///< the whole reference layout fits on the screen, at any aspect
};

/// The scale of a canvas in a mode: Expand takes the smaller of the width's and the height's
/// scale, so that the layout widens on a wide screen and grows taller on a tall one.
float canvasScale(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode, float matchWidthOrHeight);

} // namespace eng::ui
