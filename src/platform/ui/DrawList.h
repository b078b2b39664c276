#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng::ui {

/// A picture in memory that the renderer uploads as a texture. Whoever changes the pixels
/// bumps `version`, so that the renderer uploads it again.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// 4 bytes a pixel (RGBA), or 1 (alpha only: glyph atlases), rows from the top.
    int channels = 4;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
};

/// One textured, tinted rectangle of the interface, in window pixels (origin top left).
struct Quad {
    glm::vec2 min{0.0f};             ///< top-left corner
    glm::vec2 max{0.0f};             ///< bottom-right corner
    glm::vec2 uvMin{0.0f};           ///< texture coordinates of the top-left corner
    glm::vec2 uvMax{1.0f};
    glm::vec4 color{1.0f};           ///< multiplied with the texture (alpha included)
    std::shared_ptr<const Bitmap> bitmap;  ///< null: plain colour
    /// Set on a turned quad: its corners (top left, top right, bottom right, bottom left) in
    /// window pixels; `min` and `max` then only bound the texture mapping.
    bool turned = false;
    std::array<glm::vec2, 4> corners{};

    /// The corners as drawn.
    std::array<glm::vec2, 4> drawnCorners() const {
        return turned ? corners : std::array<glm::vec2, 4>{min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)};
    }
};

/// A turn of the window plane (rotation about a point), as a part of the interface is turned
/// by its objects' z rotation.
struct Turn2 {
    glm::mat2 linear{1.0f};
    glm::vec2 offset{0.0f};
    bool identity = true;

    glm::vec2 apply(glm::vec2 p) const { return linear * p + offset; }
    /// A turn by `radians` (counter-clockwise as seen) about `centre`, followed by this turn:
    /// a child's own rotation comes before its parents'.
    Turn2 then(float radians, glm::vec2 centre) const;
    /// The quad moved by this turn.
    void turn(Quad& q) const;
};

/// What the interface draws in one frame, back to front.
struct DrawList {
    std::vector<Quad> quads;
    void clear() { quads.clear(); }
};

} // namespace eng::ui
