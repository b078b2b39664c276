#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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
};

/// What the interface draws in one frame, back to front.
struct DrawList {
    std::vector<Quad> quads;
    void clear() { quads.clear(); }
};

} // namespace eng::ui
