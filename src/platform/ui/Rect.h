#pragma once

#include <glm/vec2.hpp>

namespace eng::ui {

/// An axis-aligned rectangle by its two corners (min has the smaller coordinates).
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    /// From a corner and a size, as an immediate-mode rectangle is written: (x, y, width, height).
    static Rect xywh(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

} // namespace eng::ui
