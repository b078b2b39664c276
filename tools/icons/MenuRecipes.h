#pragma once

// The menus' pictures: worn wooden planks for buttons, a dark board for panels, the padlock of
// the mode screen, a check mark, and the night scene behind the menus (sky, moon, the house).

#include <cmath>

#include "Canvas2D.h"

namespace icons {

namespace menu {
using V = glm::vec2;

inline float hash(float x, float y) {
    float h = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return h - std::floor(h);
}
/// Smooth value noise in [0, 1].
inline float noise(V p) {
    V i{std::floor(p.x), std::floor(p.y)};
    V f = p - i;
    V u = f * f * (V(3.0f) - 2.0f * f);
    float a = hash(i.x, i.y), b = hash(i.x + 1, i.y), c = hash(i.x, i.y + 1), d = hash(i.x + 1, i.y + 1);
    return a + (b - a) * u.x + (c - a) * u.y + (a - b - c + d) * u.x * u.y;
}
} // namespace menu

/// A worn plank: dark wood grain, scratched, with a faint pale edge.
inline void plank(Canvas2D& c) {
    using menu::V;
    float aspect = static_cast<float>(c.width()) / static_cast<float>(c.height());
    Sdf board = box({aspect / 2, 0.5f}, {aspect / 2 - 0.04f, 0.42f}, 0.08f);
    c.fill(box({aspect / 2, 0.53f}, {aspect / 2 - 0.03f, 0.42f}, 0.09f), {0.0f, 0.0f, 0.0f, 0.5f});
    c.fill(board, {0.17f, 0.11f, 0.07f, 0.96f});
    // Grain: stretched noise, darker streaks along the plank.
    for (int band = 0; band < 14; ++band) {
        float y = 0.12f + 0.055f * static_cast<float>(band);
        float wobble = 0.01f * std::sin(static_cast<float>(band) * 2.3f);
        c.fill(intersect(board, [=](V p) { return std::abs(p.y - y - wobble * std::sin(p.x * 3.0f)) - 0.006f; }),
               {0.07f, 0.04f, 0.02f, 0.35f + 0.3f * menu::hash(static_cast<float>(band), 1.0f)});
    }
    // Scratches and knots.
    for (int i = 0; i < 9; ++i) {
        float fi = static_cast<float>(i);
        V a{0.2f + menu::hash(fi, 2.0f) * (aspect - 0.4f), 0.2f + menu::hash(fi, 3.0f) * 0.6f};
        V b = a + V(0.1f + menu::hash(fi, 4.0f) * 0.25f, (menu::hash(fi, 5.0f) - 0.5f) * 0.1f);
        c.fill(intersect(board, segment(a, b, 0.008f)), {0.55f, 0.45f, 0.35f, 0.18f});
    }
    c.fill(intersect(board, circle({aspect * 0.78f, 0.62f}, 0.05f)), {0.06f, 0.03f, 0.02f, 0.55f});
    c.fill([=](V p) { return std::abs(board(p)) - 0.008f; }, {0.85f, 0.7f, 0.5f, 0.35f});
}

/// A dark board for panels: nearly black, a warm worn rim and a few stains.
inline void board(Canvas2D& c) {
    using menu::V;
    Sdf shape = box({0.5f, 0.5f}, {0.47f, 0.47f}, 0.05f);
    c.fill(shape, {0.05f, 0.035f, 0.03f, 0.95f});
    for (int i = 0; i < 7; ++i) {
        float fi = static_cast<float>(i);
        c.fill(intersect(shape, circle({0.15f + menu::hash(fi, 7.0f) * 0.7f, 0.15f + menu::hash(fi, 8.0f) * 0.7f},
                                       0.04f + menu::hash(fi, 9.0f) * 0.1f)),
               {0.12f, 0.05f, 0.03f, 0.25f});
    }
    c.fill([=](V p) { return std::abs(shape(p)) - 0.006f; }, {0.8f, 0.62f, 0.4f, 0.5f});
    c.fill([=](V p) { return std::abs(box({0.5f, 0.5f}, {0.44f, 0.44f}, 0.04f)(p)) - 0.002f; }, {0.8f, 0.62f, 0.4f, 0.2f});
}

/// The padlock over a mode that is not yet open.
inline void lock(Canvas2D& c) {
    using menu::V;
    c.fill(circle({0.5f, 0.5f}, 0.48f), {0.0f, 0.0f, 0.0f, 0.55f});
    c.fill(ring({0.5f, 0.36f}, 0.16f, 0.07f), {0.7f, 0.68f, 0.62f, 1.0f});
    c.fill(box({0.5f, 0.62f}, {0.25f, 0.2f}, 0.04f), {0.62f, 0.48f, 0.22f, 1.0f});
    c.fill(circle({0.5f, 0.58f}, 0.045f), {0.08f, 0.05f, 0.03f, 1.0f});
    c.fill(box({0.5f, 0.66f}, {0.018f, 0.06f}), {0.08f, 0.05f, 0.03f, 1.0f});
}

/// The check mark of an achievement earned.
inline void check(Canvas2D& c) {
    Sdf mark = unite(segment({0.2f, 0.52f}, {0.42f, 0.74f}, 0.12f), segment({0.42f, 0.74f}, {0.82f, 0.26f}, 0.12f));
    c.fill([mark](glm::vec2 p) { return mark(p - glm::vec2(0.0f, 0.02f)); }, {0.0f, 0.0f, 0.0f, 0.5f});
    c.fill(mark, {0.55f, 0.85f, 0.35f, 1.0f});
}

/// The night sky behind the menus: deep blue at the top, a cold fog towards the horizon.
inline void sky(Canvas2D& c) {
    c.shade([](glm::vec2 p) {
        float t = p.y;
        glm::vec3 top{0.02f, 0.025f, 0.05f}, low{0.09f, 0.1f, 0.13f};
        glm::vec3 rgb = top + (low - top) * t * t;
        float grain = (menu::hash(p.x * 91.0f, p.y * 57.0f) - 0.5f) * 0.02f;
        return glm::vec4(rgb + glm::vec3(grain), 1.0f);
    });
}

/// The moon with its halo.
inline void moon(Canvas2D& c) {
    c.shade([](glm::vec2 p) {
        float r = glm::length(p - glm::vec2(0.5f));
        float a = std::clamp(1.0f - r / 0.5f, 0.0f, 1.0f);
        return glm::vec4(0.6f, 0.68f, 0.8f, 0.35f * a * a);
    });
    c.fill(circle({0.5f, 0.5f}, 0.2f), {0.82f, 0.86f, 0.9f, 1.0f});
    c.fill(circle({0.45f, 0.46f}, 0.05f), {0.66f, 0.7f, 0.76f, 0.6f});
    c.fill(circle({0.56f, 0.57f}, 0.035f), {0.66f, 0.7f, 0.76f, 0.5f});
}

/// The house on its hill with bare trees, black against the sky, one window lit.
inline void house(Canvas2D& c) {
    using menu::V;
    const glm::vec4 black{0.012f, 0.01f, 0.012f, 1.0f};
    float aspect = static_cast<float>(c.width()) / static_cast<float>(c.height());
    c.fill([=](V p) { return 0.78f + 0.06f * std::sin(p.x * 2.2f / aspect * 3.1f) - p.y; }, black);
    Sdf body = box({aspect * 0.5f, 0.62f}, {0.26f, 0.18f});
    Sdf roof = polygon({{aspect * 0.5f - 0.32f, 0.46f}, {aspect * 0.5f, 0.22f}, {aspect * 0.5f + 0.32f, 0.46f}});
    Sdf chimney = box({aspect * 0.5f + 0.17f, 0.3f}, {0.03f, 0.08f});
    c.fill(unite(unite(body, roof), chimney), black);
    c.fill(box({aspect * 0.5f - 0.12f, 0.6f}, {0.045f, 0.055f}), {0.85f, 0.55f, 0.2f, 1.0f});
    c.fill(box({aspect * 0.5f - 0.12f, 0.6f}, {0.004f, 0.055f}), black);
    c.fill(box({aspect * 0.5f + 0.1f, 0.66f}, {0.04f, 0.12f}), {0.05f, 0.04f, 0.04f, 1.0f});
    for (int t = 0; t < 2; ++t) {
        float x = t == 0 ? aspect * 0.16f : aspect * 0.84f;
        c.fill(segment({x, 0.82f}, {x, 0.3f}, 0.03f), black);
        for (int b = 0; b < 5; ++b) {
            float y = 0.38f + 0.08f * static_cast<float>(b);
            float side = (b % 2 == 0) ? 1.0f : -1.0f;
            c.fill(segment({x, y}, {x + side * 0.14f, y - 0.1f}, 0.012f), black);
        }
    }
}

} // namespace icons
