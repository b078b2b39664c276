/*
 * Paints the interface's pictures by laying flat shapes over each other on a Canvas2D, later fills
 * covering earlier ones, so the order of calls inside a recipe matters. Positions given to fill
 * are shares of the canvas height, while shade gets shares of width and height separately; the two
 * agree only on square canvases. Many recipes start with button() for the background and draw
 * their sign through glyph(), which adds a shadow. The table at the end ties each painter to a
 * name and a size, and a caller walks it, making a canvas of that size for each entry.
 */
#pragma once

// The interface's pictures: every icon of the player's screen, painted from shapes.

#include <cmath>
#include <span>

#include "Canvas2D.h"
#include "MenuRecipes.h"

namespace icons {

using V = glm::vec2;
const glm::vec4 White{0.96f, 0.94f, 0.9f, 1.0f};
const glm::vec4 Shadow{0.0f, 0.0f, 0.0f, 0.55f};

/// The round button every icon sits on: a dark disc with a pale rim.
inline void button(Canvas2D& c) {
    c.fill(circle({0.5f, 0.5f}, 0.47f), {0.05f, 0.04f, 0.04f, 0.5f});
    // The rim reaches 0.455 + 0.0125 = 0.4675, just inside the disc's 0.47.
    c.fill(ring({0.5f, 0.5f}, 0.455f, 0.025f), {1.0f, 0.95f, 0.85f, 0.55f});
}
/// A glyph with a soft dark shadow below it, so that it reads over any scene.
inline void glyph(Canvas2D& c, const Sdf& s, glm::vec4 color = White) {
    // Looking up the shape a little higher moves the shadow down, since y grows downwards, and
    // taking 0.01 off the distance widens it on all sides. On a 128 pixel icon that is about 1.5
    // pixels down and 1.3 wider. It must be painted before the shape itself.
    c.fill([s](V p) { return s(p - V(0.0f, 0.012f)) - 0.01f; }, Shadow);
    c.fill(s, color);
}

inline void ringIcon(Canvas2D& c) {
    c.fill(circle({0.5f, 0.5f}, 0.48f), {0.0f, 0.0f, 0.0f, 0.22f});
    c.fill(ring({0.5f, 0.5f}, 0.465f, 0.02f), {1.0f, 1.0f, 1.0f, 0.45f});
    // Four arrowheads a quarter turn apart, d pointing outwards and n along the ring. For i = 0
    // the tip is at (0.91, 0.5) and the base at x = 0.85, from y = 0.45 to 0.55.
    for (int i = 0; i < 4; ++i) {
        float a = static_cast<float>(i) * 1.5707963f;
        V d{std::cos(a), std::sin(a)};
        V n{-d.y, d.x};
        V tip = V(0.5f) + d * 0.41f;
        c.fill(polygon({tip, tip - d * 0.06f + n * 0.05f, tip - d * 0.06f - n * 0.05f}), {1.0f, 1.0f, 1.0f, 0.5f});
    }
}
inline void knob(Canvas2D& c) {
    // The larger, lower disc shows past the knob as its shadow. It ends at 0.53 + 0.46 = 0.99,
    // still inside the picture.
    c.fill(circle({0.5f, 0.53f}, 0.46f), {0.0f, 0.0f, 0.0f, 0.35f});
    c.fill(circle({0.5f, 0.5f}, 0.44f), {0.85f, 0.82f, 0.78f, 0.75f});
    c.fill(circle({0.44f, 0.42f}, 0.26f), {1.0f, 1.0f, 1.0f, 0.25f});
}
inline void drop(Canvas2D& c) {
    button(c);
    // The shaft runs down to 0.5, past the top of the head at 0.46, so no gap shows between them.
    Sdf arrow = unite(box({0.5f, 0.36f}, {0.06f, 0.14f}, 0.02f), polygon({{0.33f, 0.46f}, {0.67f, 0.46f}, {0.5f, 0.64f}}));
    Sdf tray = unite(unite(segment({0.27f, 0.6f}, {0.27f, 0.73f}, 0.055f), segment({0.27f, 0.73f}, {0.73f, 0.73f}, 0.055f)),
                     segment({0.73f, 0.73f}, {0.73f, 0.6f}, 0.055f));
    glyph(c, unite(arrow, tray));
}
inline void shoot(Canvas2D& c) {
    button(c);
    glyph(c, polygon({{0.56f, 0.14f}, {0.30f, 0.55f}, {0.47f, 0.55f}, {0.40f, 0.86f}, {0.70f, 0.42f}, {0.53f, 0.42f}}),
          {1.0f, 0.86f, 0.25f, 1.0f});
}
inline void battery(Canvas2D& c) {
    // The hollow is 0.05 smaller on each side, which leaves a wall that thick. The three bars span
    // 0.17 to 0.75 inside a hollow from 0.15 to 0.77.
    Sdf body = cut(box({0.46f, 0.5f}, {0.36f, 0.2f}, 0.05f), box({0.46f, 0.5f}, {0.31f, 0.15f}, 0.02f));
    glyph(c, unite(body, box({0.87f, 0.5f}, {0.04f, 0.08f}, 0.01f)));
    for (int i = 0; i < 3; ++i)
        c.fill(box({0.25f + 0.21f * static_cast<float>(i), 0.5f}, {0.08f, 0.11f}, 0.01f), {0.35f, 0.9f, 0.45f, 1.0f});
}
// A standing figure at 0 and a crouching one at 1. Head, body and arms slide down with squat, but
// the legs switch between two fixed poses above 0.5, so values in between don't bend them
// gradually. At 1 the hip is at 0.66, level with the knee.
inline Sdf person(float squat) {
    Sdf head = circle({0.5f, 0.22f + squat * 0.18f}, 0.075f);
    float hip = 0.56f + squat * 0.1f;
    Sdf body = segment({0.5f, 0.33f + squat * 0.18f}, {0.5f, hip}, 0.09f);
    Sdf legs = squat > 0.5f ? unite(segment({0.5f, hip}, {0.64f, 0.66f}, 0.08f), segment({0.64f, 0.66f}, {0.55f, 0.8f}, 0.08f))
                            : unite(segment({0.5f, hip}, {0.42f, 0.82f}, 0.08f), segment({0.5f, hip}, {0.58f, 0.82f}, 0.08f));
    Sdf arms = segment({0.36f, 0.48f + squat * 0.14f}, {0.64f, 0.48f + squat * 0.14f}, 0.07f);
    return unite(unite(head, body), unite(legs, arms));
}
inline void crouch(Canvas2D& c) {
    button(c);
    glyph(c, person(1.0f));
    // The arrow is a glyph of its own, so it casts its own shadow; here it points down, and in
    // stand() up.
    glyph(c, unite(segment({0.22f, 0.3f}, {0.22f, 0.62f}, 0.04f), polygon({{0.15f, 0.58f}, {0.29f, 0.58f}, {0.22f, 0.7f}})));
}
inline void stand(Canvas2D& c) {
    button(c);
    glyph(c, person(0.0f));
    glyph(c, unite(segment({0.22f, 0.4f}, {0.22f, 0.72f}, 0.04f), polygon({{0.15f, 0.42f}, {0.29f, 0.42f}, {0.22f, 0.3f}})));
}
inline void gear(Canvas2D& c) {
    button(c);
    Sdf g = circle({0.5f, 0.5f}, 0.2f);
    // Each bar passes through the centre and shows at both ends, so four bars an eighth of a turn
    // apart give eight teeth, standing 0.08 out of the disc.
    for (int i = 0; i < 4; ++i) g = unite(g, box({0.5f, 0.5f}, {0.055f, 0.28f}, 0.015f, static_cast<float>(i) * 0.7854f));
    // The hole is cut last, as the bars would fill it again.
    glyph(c, cut(g, circle({0.5f, 0.5f}, 0.09f)));
}
inline void skull(Canvas2D& c) {
    Sdf head = unite(circle({0.5f, 0.42f}, 0.3f), box({0.5f, 0.68f}, {0.17f, 0.12f}, 0.05f));
    Sdf holes = unite(unite(circle({0.39f, 0.45f}, 0.085f), circle({0.61f, 0.45f}, 0.085f)),
                      polygon({{0.5f, 0.53f}, {0.45f, 0.62f}, {0.55f, 0.62f}}));
    holes = unite(holes, unite(box({0.44f, 0.76f}, {0.012f, 0.05f}), box({0.56f, 0.76f}, {0.012f, 0.05f})));
    // The holes are cut out, not painted dark, so what lies behind the icon shows through them.
    glyph(c, cut(head, holes), {0.92f, 0.9f, 0.84f, 1.0f});
}
inline void can(Canvas2D& c) {
    button(c);
    c.fill(box({0.5f, 0.52f}, {0.16f, 0.28f}, 0.05f), {0.12f, 0.55f, 0.9f, 1.0f});
    c.fill(box({0.5f, 0.26f}, {0.13f, 0.03f}, 0.02f), {0.75f, 0.78f, 0.8f, 1.0f});
    c.fill(polygon({{0.54f, 0.34f}, {0.42f, 0.55f}, {0.5f, 0.55f}, {0.46f, 0.72f}, {0.6f, 0.49f}, {0.52f, 0.49f}}),
           {1.0f, 0.9f, 0.2f, 1.0f});
}
inline void camera(Canvas2D& c) {
    c.fill(circle({0.5f, 0.5f}, 0.47f), {0.35f, 0.02f, 0.02f, 0.55f});
    c.fill(ring({0.5f, 0.5f}, 0.45f, 0.04f), {1.0f, 0.2f, 0.15f, 0.85f});
    // Body and lens share the same turn of 0.3 radians; change both together or they no longer
    // line up.
    Sdf body = box({0.47f, 0.42f}, {0.24f, 0.1f}, 0.03f, 0.3f);
    Sdf lens = box({0.27f, 0.33f}, {0.05f, 0.08f}, 0.02f, 0.3f);
    Sdf mount = unite(segment({0.6f, 0.5f}, {0.66f, 0.68f}, 0.05f), segment({0.56f, 0.7f}, {0.76f, 0.7f}, 0.05f));
    glyph(c, unite(unite(body, lens), mount));
    c.fill(circle({0.58f, 0.44f}, 0.03f), {1.0f, 0.15f, 0.1f, 1.0f});
}
inline void eye(Canvas2D& c) {
    button(c);
    // The overlap of two large circles: 0.28 high, from y = 0.36 to 0.64, and about 0.63 wide. The
    // circle cut from it has radius 0.14, so it just touches both lids.
    Sdf almond = intersect(circle({0.5f, 0.78f}, 0.42f), circle({0.5f, 0.22f}, 0.42f));
    glyph(c, cut(almond, circle({0.5f, 0.5f}, 0.14f)));
    c.fill(circle({0.5f, 0.5f}, 0.085f), White);
}
inline void ghost(Canvas2D& c) {
    Sdf body = unite(circle({0.5f, 0.4f}, 0.25f), box({0.5f, 0.6f}, {0.25f, 0.2f}));
    // Three bites out of the hem, which lies at y = 0.8; they reach up to 0.75.
    for (int i = 0; i < 3; ++i) body = cut(body, circle({0.333f + 0.167f * static_cast<float>(i), 0.82f}, 0.07f));
    body = cut(body, unite(circle({0.42f, 0.42f}, 0.045f), circle({0.58f, 0.42f}, 0.045f)));
    glyph(c, body, {0.88f, 0.92f, 1.0f, 0.95f});
}
inline void devil(Canvas2D& c) {
    glm::vec4 red{0.82f, 0.12f, 0.1f, 1.0f};
    Sdf horns = unite(polygon({{0.24f, 0.12f}, {0.3f, 0.42f}, {0.42f, 0.3f}}), polygon({{0.76f, 0.12f}, {0.7f, 0.42f}, {0.58f, 0.3f}}));
    glyph(c, unite(circle({0.5f, 0.56f}, 0.28f), horns), red);
    c.fill(polygon({{0.34f, 0.48f}, {0.46f, 0.53f}, {0.36f, 0.56f}}), {1.0f, 0.85f, 0.2f, 1.0f});
    c.fill(polygon({{0.66f, 0.48f}, {0.54f, 0.53f}, {0.64f, 0.56f}}), {1.0f, 0.85f, 0.2f, 1.0f});
    // The box keeps only the low part of the circle: a mouth with a flat top at 0.67 and a round
    // bottom at 0.73.
    c.fill(intersect(circle({0.5f, 0.56f}, 0.17f), box({0.5f, 0.72f}, {0.2f, 0.05f})), {0.2f, 0.02f, 0.02f, 1.0f});
}
inline void chick(Canvas2D& c) {
    glm::vec4 yellow{1.0f, 0.85f, 0.2f, 1.0f};
    glyph(c, unite(circle({0.5f, 0.62f}, 0.25f), circle({0.5f, 0.32f}, 0.16f)), yellow);
    c.fill(polygon({{0.63f, 0.3f}, {0.76f, 0.34f}, {0.63f, 0.38f}}), {1.0f, 0.5f, 0.1f, 1.0f});
    c.fill(circle({0.55f, 0.28f}, 0.03f), {0.1f, 0.08f, 0.05f, 1.0f});
    c.fill(circle({0.43f, 0.62f}, 0.11f), {0.95f, 0.75f, 0.15f, 1.0f});
}
inline void clock(Canvas2D& c) {
    c.fill(circle({0.5f, 0.5f}, 0.4f), {0.05f, 0.04f, 0.04f, 0.45f});
    // The long hand points straight up and the short one a little below the right, so the clock
    // reads about four.
    glyph(c, unite(unite(ring({0.5f, 0.5f}, 0.36f, 0.06f), segment({0.5f, 0.5f}, {0.5f, 0.27f}, 0.06f)),
                   segment({0.5f, 0.5f}, {0.66f, 0.58f}, 0.06f)));
}
inline void video(Canvas2D& c) {
    c.fill(box({0.5f, 0.5f}, {0.4f, 0.28f}, 0.08f), {0.85f, 0.2f, 0.15f, 1.0f});
    c.fill(polygon({{0.42f, 0.36f}, {0.42f, 0.64f}, {0.64f, 0.5f}}), White);
}
/// The blood over the view: clear in the middle, red and spattered towards the edges.
inline void blood(Canvas2D& c) {
    // The spots are placed with fill, where x runs from 0 to the aspect: 0 to 1.78 on a 320 by 180
    // picture.
    float aspect = static_cast<float>(c.width()) / static_cast<float>(c.height());
    c.shade([](V p) {
        V d = (p - V(0.5f)) * V(2.0f);
        float r = glm::length(d * V(0.85f, 1.0f));
        // The tint is at its weakest, alpha 0.15, up to r = 0.45 and at its strongest, 0.85, from
        // r = 1.2. At the middle of the top edge r is 1, which gives about 0.53.
        float a = std::clamp((r - 0.45f) / 0.75f, 0.0f, 1.0f);
        return glm::vec4(0.45f, 0.0f, 0.0f, 0.15f + 0.7f * a * a);
    });
    // A fixed seed, so each run paints the same spots. An added or removed rnd() call changes
    // those that follow.
    unsigned seed = 7;
    // The lowest 8 bits are dropped and the other 24 divided by 2 to the 24th, which gives 0 up to
    // but not including 1.
    auto rnd = [&seed] { seed = seed * 1664525u + 1013904223u; return static_cast<float>(seed >> 8) / 16777216.0f; };
    for (int i = 0; i < 60; ++i) {
        V at{rnd() * aspect, rnd()};
        V centre{aspect / 2, 0.5f};
        // Dividing x by the aspect makes the area kept free of spots an ellipse in proportion to
        // the picture. Skipped spots are not replaced, so fewer than 60 may appear.
        if (glm::length((at - centre) / V(aspect, 1.0f)) < 0.33f) continue;
        float r = 0.012f + rnd() * 0.045f;
        c.fill(circle(at, r), {0.5f, 0.02f, 0.02f, 0.75f});
        // About four in ten spots get a run below them, 2 to 5 radii long.
        if (rnd() < 0.4f) c.fill(segment(at, at + V(0.0f, r * (2.0f + rnd() * 3.0f)), r * 0.5f), {0.45f, 0.01f, 0.01f, 0.7f});
    }
}
/// The info box: a dark, slightly warm card with a pale edge.
inline void card(Canvas2D& c) {
    float aspect = static_cast<float>(c.width()) / static_cast<float>(c.height());
    c.fill(box({aspect / 2, 0.5f}, {aspect / 2 - 0.03f, 0.46f}, 0.16f), {0.06f, 0.045f, 0.035f, 0.82f});
    c.fill([aspect](V p) { return std::abs(box({aspect / 2, 0.5f}, {aspect / 2 - 0.05f, 0.43f}, 0.14f)(p)) - 0.008f; },
           {0.95f, 0.8f, 0.55f, 0.5f});
}
inline void dot(Canvas2D& c) {
    c.fill(circle({0.5f, 0.5f}, 0.3f), {0.0f, 0.0f, 0.0f, 0.4f});
    c.fill(circle({0.5f, 0.5f}, 0.18f), {1.0f, 1.0f, 1.0f, 0.8f});
}

/// The prize wheel's face: eight pieces clockwise from the top (the wheel's pieces in the scene
/// use the same order), worn red and bone, with a brass rim and hub.
inline void wheel(Canvas2D& c) {
    const V centre{0.5f, 0.5f};
    c.fill(circle(centre, 0.49f), {0.35f, 0.25f, 0.1f, 1.0f});
    c.shade([centre](V p) {
        V d = p - centre;
        float r = glm::length(d);
        // Full transparency leaves the brass disc painted before as it is, so it shows as the rim.
        if (r > 0.455f) return glm::vec4(0.0f);
        // Swapping the arguments puts zero at the top: a point to the right gives 0.25 and piece
        // 2, one to the left gives -0.25, made 0.75 below, and piece 6.
        float turn = std::atan2(d.x, -d.y) / 6.2831853f;  // clockwise from the top, y down
        if (turn < 0.0f) turn += 1.0f;
        // The remainder brings a turn that rounds up to exactly 1 back to piece 0.
        int piece = static_cast<int>(turn * 8.0f) % 8;
        glm::vec3 base = piece % 2 == 0 ? glm::vec3(0.42f, 0.06f, 0.05f) : glm::vec3(0.78f, 0.72f, 0.6f);
        float shade = 0.75f + 0.25f * (1.0f - r / 0.455f);
        return glm::vec4(base * shade, 1.0f);
    });
    for (int i = 0; i < 8; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 8.0f;
        // The same angle as above turned back into a direction, so the lines fall on the borders
        // between pieces. The studs at 0.472 sit in the rim, and the hub is painted later to cover
        // where the lines meet.
        V dir{std::sin(a), -std::cos(a)};
        c.fill(segment(centre, centre + dir * 0.455f, 0.006f), {0.2f, 0.14f, 0.06f, 1.0f});
        c.fill(circle(centre + dir * 0.472f, 0.012f), {0.85f, 0.7f, 0.35f, 1.0f});
    }
    c.fill(circle(centre, 0.07f), {0.3f, 0.22f, 0.09f, 1.0f});
    c.fill(circle(centre, 0.045f), {0.8f, 0.65f, 0.3f, 1.0f});
}
/// The wheel's pointer: a brass wedge pointing down.
inline void pointer(Canvas2D& c) {
    // Inside means meeting all three limits: between y = 0.08 and 0.95, and within a half width
    // that shrinks from about 0.37 at the top to 0 at the tip.
    c.fill([](V p) { return std::max(std::abs(p.x - 0.5f) - (0.95f - p.y) * 0.42f, std::max(p.y - 0.95f, 0.08f - p.y)); },
           {0.85f, 0.68f, 0.3f, 1.0f});
    c.fill(circle({0.5f, 0.25f}, 0.1f), {0.35f, 0.25f, 0.1f, 1.0f});
}

/// A coin: a worn gold disc with a raised rim and a stamped star.
inline void coin(Canvas2D& c) {
    const V centre{0.5f, 0.5f};
    c.fill(circle(centre, 0.44f), {0.55f, 0.4f, 0.1f, 1.0f});
    c.fill(circle(centre, 0.37f), {0.85f, 0.66f, 0.22f, 1.0f});
    c.fill([centre](V p) {
        V d = p - centre;
        float a = std::atan2(d.y, d.x);
        // The radius swings five times round between 0.04 and 0.2. The added quarter turn puts one
        // tip straight up, where a is minus a quarter turn because y grows downwards.
        float r = 0.2f * (0.6f + 0.4f * std::cos(5.0f * a + 1.5708f));
        return glm::length(d) - r;
    }, {0.6f, 0.43f, 0.12f, 1.0f});
}
/// The gift icon: a box with a ribbon and a bow.
inline void gift(Canvas2D& c) {
    c.fill(box({0.5f, 0.62f}, {0.34f, 0.26f}, 0.04f), {0.55f, 0.08f, 0.07f, 1.0f});
    c.fill(box({0.5f, 0.36f}, {0.38f, 0.08f}, 0.03f), {0.65f, 0.1f, 0.08f, 1.0f});
    c.fill(box({0.5f, 0.6f}, {0.06f, 0.32f}, 0.0f), {0.9f, 0.75f, 0.3f, 1.0f});
    c.fill(circle({0.4f, 0.22f}, 0.09f), {0.9f, 0.75f, 0.3f, 1.0f});
    c.fill(circle({0.6f, 0.22f}, 0.09f), {0.9f, 0.75f, 0.3f, 1.0f});
}

/// One picture: its file name under textures/ui/, its size in pixels and how it is painted.
struct IconRecipe {
    // Also the file name without its ending, so two entries with one name would overwrite each
    // other.
    const char* name;
    int width;
    int height;
    // A plain function pointer; it gets a fresh, fully transparent canvas of the size above.
    void (*paint)(Canvas2D&);
};

inline std::span<const IconRecipe> iconRecipes() {
    // Static, so the span handed out stays valid after the call.
    static const IconRecipe table[] = {
        {"ring", 256, 256, ringIcon}, {"knob", 128, 128, knob},     {"drop", 128, 128, drop},
        {"shoot", 128, 128, shoot},   {"battery", 128, 128, battery}, {"crouch", 128, 128, crouch},
        {"stand", 128, 128, stand},   {"gear", 128, 128, gear},     {"skull", 128, 128, skull},
        {"can", 128, 128, can},       {"camera", 128, 128, camera}, {"eye", 128, 128, eye},
        {"ghost", 128, 128, ghost},   {"devil", 128, 128, devil},   {"chick", 128, 128, chick},
        {"clock", 128, 128, clock},   {"video", 128, 128, video},   {"blood", 320, 180, blood},
        {"card", 512, 128, card},     {"dot", 32, 32, dot},         {"wheel", 512, 512, wheel},
        {"pointer", 64, 64, pointer}, {"coin", 128, 128, coin},     {"gift", 128, 128, gift},
        {"plank", 512, 128, plank},   {"board", 256, 256, board},   {"lock", 128, 128, lock},
        {"check", 128, 128, check},   {"sky", 64, 256, sky},        {"moon", 256, 256, moon},
        {"house", 768, 256, house},
    };
    return table;
}

} // namespace icons
