#pragma once

// A tiny signed-distance painter for the interface's icons: shapes are distance functions in a
// unit square (x right, y down), painted with anti-aliased edges, one layer over the other.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace icons {

using Sdf = std::function<float(glm::vec2)>;

inline Sdf circle(glm::vec2 c, float r) {
    return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}
inline Sdf ring(glm::vec2 c, float r, float width) {
    return [=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - width / 2; };
}
/// A box of half size `h` round `c`, corners rounded by `round`, turned by `angle` radians.
inline Sdf box(glm::vec2 c, glm::vec2 h, float round = 0.0f, float angle = 0.0f) {
    return [=](glm::vec2 p) {
        glm::vec2 d = p - c;
        float s = std::sin(-angle), co = std::cos(-angle);
        d = {co * d.x - s * d.y, s * d.x + co * d.y};
        glm::vec2 q = glm::abs(d) - h + glm::vec2(round);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
    };
}
/// A stroke from a to b of the given width, with round ends.
inline Sdf segment(glm::vec2 a, glm::vec2 b, float width) {
    return [=](glm::vec2 p) {
        glm::vec2 pa = p - a, ba = b - a;
        float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - width / 2;
    };
}
/// A convex or concave polygon (even-odd inside test).
inline Sdf polygon(std::vector<glm::vec2> v) {
    return [v](glm::vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            glm::vec2 e = v[j] - v[i], w = p - v[i];
            glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}
inline Sdf unite(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}
inline Sdf cut(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}
inline Sdf intersect(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

/// An RGBA picture painted layer by layer.
class Canvas2D {
public:
    Canvas2D(int width, int height) : w_(width), h_(height), px_(static_cast<std::size_t>(width * height), glm::vec4(0)) {}

    int width() const { return w_; }
    int height() const { return h_; }

    /// Paints a shape in a colour (alpha included) over what is there. Coordinates are shares of
    /// the height, so a square canvas spans 0..1 both ways.
    void fill(const Sdf& shape, glm::vec4 color) {
        float aa = 1.2f / static_cast<float>(h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                glm::vec2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(h_), (static_cast<float>(y) + 0.5f) / static_cast<float>(h_)};
                float cover = std::clamp(0.5f - shape(p) / aa, 0.0f, 1.0f);
                if (cover > 0.0f) blend(x, y, {color.r, color.g, color.b, color.a * cover});
            }
    }
    /// Paints every pixel with a colour chosen from its position (gradients).
    void shade(const std::function<glm::vec4(glm::vec2)>& color) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                blend(x, y, color({(static_cast<float>(x) + 0.5f) / static_cast<float>(w_), (static_cast<float>(y) + 0.5f) / static_cast<float>(h_)}));
    }
    /// 8-bit RGBA rows, top first.
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> out;
        out.reserve(px_.size() * 4);
        for (const glm::vec4& c : px_)
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f)));
        return out;
    }

private:
    int w_, h_;
    std::vector<glm::vec4> px_;

    void blend(int x, int y, glm::vec4 src) {
        glm::vec4& dst = px_[static_cast<std::size_t>(y * w_ + x)];
        float a = src.a + dst.a * (1.0f - src.a);
        if (a <= 0.0f) return;
        glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / a;
        dst = {rgb, a};
    }
};

} // namespace icons
