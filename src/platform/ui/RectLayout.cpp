/*
 * Stateless arithmetic that places a child rectangle in its parent, combines scale-and-offset
 * mappings and derives the scale of a canvas.
 */
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace eng::ui {

Rect Affine2::apply(const Rect& r) const {
    const glm::vec2 a = apply(r.min);
    const glm::vec2 b = apply(r.max);
    return {glm::min(a, b), glm::max(a, b)};
}

// The pivot stays in place: for p = pivot the factor cancels out, leaving this mapping's own image
// of the pivot.
Affine2 Affine2::scaledAbout(glm::vec2 pivot, glm::vec2 factor) const {
    // p -> this(pivot + (p - pivot) * factor)
    return {scale * factor, scale * (pivot - pivot * factor) + offset};
}

// Per axis, in a parent from 0 to 200 with anchors and pivot at 0.5, position 10 and size delta
// 100, the pivot lands at 110 and the child spans 60 to 160. With anchors at 0 and 1, a delta of
// -20 gives a width of 180.
Rect placeInParent(const Rect& parent, const RectPlacement& p) {
    const glm::vec2 lo = parent.min + parent.size() * p.anchorMin;
    const glm::vec2 hi = parent.min + parent.size() * p.anchorMax;
    const glm::vec2 size = hi - lo + p.sizeDelta;
    const glm::vec2 pivotAt = lo + (hi - lo) * p.pivot + p.anchoredPosition;
    const glm::vec2 min = pivotAt - size * p.pivot;
    return {min, min + size};
}

float canvasScale(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms makes doubling and halving cancel: ratios of 2 and 0.5 at match 0.5 give
    // 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float canvasScale(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode, float matchWidthOrHeight) {
    if (mode == ScreenMatchMode::MatchWidthOrHeight) return canvasScale(screen, reference, matchWidthOrHeight);
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

} // namespace eng::ui
