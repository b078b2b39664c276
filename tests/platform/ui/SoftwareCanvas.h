/*
 * Rasterises axis-aligned quads into an in-memory RGB buffer that starts black. Drawing visits the
 * quads in list order, samples each one's bitmap per pixel and blends the result over what is
 * already there, so later quads cover earlier ones. Counting then reads the same buffer. Repeated
 * draws add to the picture, because nothing clears it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/DrawList.h"

namespace test {

/// Paints a draw list the way the renderer does (nearest texel, alpha blending), so that
/// widget tests can count pixels without a window.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height) : width_(width), height_(height), rgb_(width * height, glm::vec3(0.0f)) {}

    void draw(const eng::ui::DrawList& list) {
        for (const auto& q : list.quads) drawQuad(q);
    }

    // Rows are stored one after another from the top. The index is not range checked, so x and y
    // must lie inside the canvas.
    glm::vec3 at(int x, int y) const { return rgb_[y * width_ + x]; }

    /// Pixels whose brightest channel is above a threshold, within a rectangle.
    int litPixels(int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1, float threshold = 0.25f) const {
        // A negative right or bottom edge stands for the canvas edge. Other values are used as
        // given, so a caller's rectangle must stay inside the canvas.
        if (x1 < 0) x1 = width_;
        if (y1 < 0) y1 = height_;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const glm::vec3 c = at(x, y);
                // The comparison is strict: white at alpha 0.25 over black gives exactly 0.25 and
                // is not counted at the default threshold.
                if (std::max({c.r, c.g, c.b}) > threshold) ++n;
            }
        return n;
    }

private:
    int width_;
    int height_;
    std::vector<glm::vec3> rgb_;

    void drawQuad(const eng::ui::Quad& q) {
        // Edges round to whole pixels and are clipped to the canvas, with the right and bottom
        // ones exclusive. A quad from 10.4 to 12.6 fills columns 10, 11 and 12. One of zero width
        // runs no iteration, so the divisions below never see a zero size.
        const int x0 = std::max(0, static_cast<int>(std::lround(q.min.x)));
        const int y0 = std::max(0, static_cast<int>(std::lround(q.min.y)));
        const int x1 = std::min(width_, static_cast<int>(std::lround(q.max.x)));
        const int y1 = std::min(height_, static_cast<int>(std::lround(q.max.y)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Sampling at the pixel's centre, hence the 0.5, keeps a bitmap drawn at its own
                // size on its own texels.
                glm::vec4 c = q.color * texel(q, (x + 0.5f - q.min.x) / (q.max.x - q.min.x),
                                              (y + 0.5f - q.min.y) / (q.max.y - q.min.y));
                glm::vec3& dst = rgb_[y * width_ + x];
                dst = glm::vec3(c) * c.a + dst * (1.0f - c.a);
            }
    }

    static glm::vec4 texel(const eng::ui::Quad& q, float s, float t) {
        // Without a bitmap the texel is white, which leaves the quad's plain colour after the
        // multiplication.
        if (!q.bitmap) return glm::vec4(1.0f);
        const auto& b = *q.bitmap;
        const float u = q.uvMin.x + (q.uvMax.x - q.uvMin.x) * s;
        const float v = q.uvMin.y + (q.uvMax.y - q.uvMin.y) * t;
        // Truncation picks the nearest texel: in a bitmap 2 wide, u = 0.75 gives 1.5 and so column
        // 1. The clamp catches u = 1, which would give column 2, one past the end.
        const int x = std::clamp(static_cast<int>(u * b.width), 0, b.width - 1);
        const int y = std::clamp(static_cast<int>(v * b.height), 0, b.height - 1);
        const std::uint8_t* p = &b.pixels[(static_cast<std::size_t>(y) * b.width + x) * b.channels];
        // A one-channel bitmap holds coverage, as glyphs do: it becomes the alpha of a white
        // texel. Every other bitmap is read as four bytes per pixel.
        if (b.channels == 1) return {1.0f, 1.0f, 1.0f, p[0] / 255.0f};
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
};

} // namespace test
