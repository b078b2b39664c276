/*
 * Generates flat pieces for three kinds of floor: boards cut to strips, slabs with rectangles
 * taken out, and a grid of tiles. They are centred on height 0 of their own space, so half the
 * thickness lies above it and half below. The registrations at the end fill the fields that
 * `pieces` reads and refuse area lists that would give boxes without a positive size.
 */
#include "platform/level/Floors.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"

namespace eng {

std::vector<LevelPiece> BoardFloor::pieces() const {
    std::vector<LevelPiece> out;
    // Anything other than "z" lays the boards along x.
    const bool alongZ = along == "z";
    for (const Area& floor : areas) {
    const glm::vec4& area = floor.rect;
    const int first = floor.first;
    // a: across the boards, b: along them.
    const float a0 = alongZ ? area.x : area.y, a1 = alongZ ? area.z : area.w;
    const float b0 = alongZ ? area.y : area.x, b1 = alongZ ? area.w : area.z;
    // The pitch is a divisor and the colour count a modulus below, so neither may be zero.
    if (pitch <= 0.0f || colors.empty()) break;
    // A hole that crosses the boards' whole length splits the floor: each part is boarded from
    // its own edge, the colours running on.
    std::vector<std::pair<float, float>> parts{{a0, a1}};
    for (const glm::vec4& h : holes) {
        float h0 = alongZ ? h.x : h.y, h1 = alongZ ? h.z : h.w;
        float hb0 = alongZ ? h.y : h.x, hb1 = alongZ ? h.w : h.z;
        // Holes that lie beyond the area's ends, or just touch them, are passed over. One that
        // overlaps the area in this direction cuts the strip over the full board length.
        if (hb1 <= b0 || hb0 >= b1) continue;
        std::vector<std::pair<float, float>> next;
        for (auto [c0, c1] : parts) {
            if (h1 <= c0 || h0 >= c1) {
                next.emplace_back(c0, c1);
                continue;
            }
            // What is left on either side of the hole survives: a part from 0 to 4 with a hole
            // from 1 to 2 becomes 0 to 1 and 2 to 4. A hole covering the part leaves nothing.
            if (h0 > c0) next.emplace_back(c0, h0);
            if (h1 < c1) next.emplace_back(h1, c1);
        }
        parts = std::move(next);
    }
    // Declared outside the loop over the parts, so the colour pattern continues across a hole.
    int board = first;
    for (auto [p0, p1] : parts) {
        // Rounds up so that a narrower last board fills the rest: 1.1 across at pitch 0.25 gives 5
        // cells, the last 0.1 wide. The small subtraction stops float error from adding an empty
        // cell to an exact fit.
        int cells = static_cast<int>(std::ceil((p1 - p0) / pitch - 1e-4f));
        for (int i = 0; i < cells; ++i) {
            float c0 = p0 + pitch * static_cast<float>(i), c1 = std::min(c0 + pitch, p1);
            // The gap comes off the width while the centre stays in the middle of the cell, so
            // half of it shows on either side.
            float w = c1 - c0 - gap;
            // A remainder no wider than the gap gives no board and uses up no colour.
            if (w <= 1e-4f) continue;
            LevelPiece p;
            p.role = "board";
            float c = (c0 + c1) / 2, m = (b0 + b1) / 2, len = b1 - b0;
            p.centre = alongZ ? glm::vec3(c, 0.0f, m) : glm::vec3(m, 0.0f, c);
            p.size = alongZ ? glm::vec3(w, thickness, len) : glm::vec3(len, thickness, w);
            p.color = colors[static_cast<std::size_t>(board++) % colors.size()];
            out.push_back(p);
        }
    }
    }
    return out;
}

std::vector<LevelPiece> Slab::pieces() const {
    std::vector<LevelPiece> out;
    // Rectangles are x0, z0, x1, z1, so `z` and `w` hold the far corner. Cutting the holes out can
    // leave several pieces of one rectangle, and they share its colour and flags.
    for (const glm::vec4& r : rects)
        for (const glm::vec4& part : level::subtractRects(r, holes)) {
            LevelPiece p;
            p.role = "slab";
            p.centre = {(part.x + part.z) / 2, 0.0f, (part.y + part.w) / 2};
            p.size = {part.z - part.x, thickness, part.w - part.y};
            p.color = color;
            p.visible = drawn;
            p.solid = solid;
            out.push_back(p);
        }
    return out;
}

std::vector<LevelPiece> Tiles::pieces() const {
    std::vector<LevelPiece> out;
    if (count.size() != 2 || colors.empty()) return out;
    for (int i = 0; i < count[0]; ++i)
        for (int j = 0; j < count[1]; ++j) {
            LevelPiece p;
            p.role = "tile";
            p.centre = {size * static_cast<float>(i), 0.0f, size * static_cast<float>(j)};
            // Only the size grows, not the spacing: with size 1 and overlap 0.01, tiles 1.01 wide
            // stand 1 apart and neighbours share a strip of 0.01.
            p.size = {size + overlap, thickness, size + overlap};
            // The colour depends on `j` alone, so it makes stripes running along x.
            p.color = colors[static_cast<std::size_t>(j) % colors.size()];
            out.push_back(p);
        }
    return out;
}

ENG_REGISTER_COMPONENT(
    BoardFloor,
    customField<BoardFloor>("areas", "list of [x0, z0, x1, z1, first]",
                            [](BoardFloor& f, const nlohmann::json& j) {
                                std::vector<std::vector<float>> tuples;
                                // An unreadable list returns before the clear, leaving the earlier
                                // areas in place.
                                if (auto err = level::readTuples(j, 4, 5, tuples); !err.empty()) return err;
                                f.areas.clear();
                                for (const auto& t : tuples) {
                                    if (t[2] <= t[0] || t[3] <= t[1]) return std::string("an area [x0, z0, x1, z1] needs x1 > x0 and z1 > z0");
                                    // The fifth number, the colour the boards start with, may be
                                    // left out and is then 0.
                                    f.areas.push_back({{t[0], t[1], t[2], t[3]}, t.size() > 4 ? static_cast<int>(t[4]) : 0});
                                }
                                return std::string();
                            }),
    customField<BoardFloor>("along", "\"x\" or \"z\"", [](BoardFloor& f, const nlohmann::json& j) { return level::readAxis(f.along, j); }),
    field("pitch", &BoardFloor::pitch), field("gap", &BoardFloor::gap), field("thickness", &BoardFloor::thickness),
    customField<BoardFloor>("colors", "list of colours", [](BoardFloor& f, const nlohmann::json& j) { return level::readColors(j, f.colors); }),
    customField<BoardFloor>("holes", "list of rectangles", [](BoardFloor& f, const nlohmann::json& j) { return level::readRects(j, f.holes); }))

ENG_REGISTER_COMPONENT(
    Slab, customField<Slab>("rects", "list of rectangles", [](Slab& s, const nlohmann::json& j) { return level::readRects(j, s.rects); }),
    customField<Slab>("holes", "list of rectangles", [](Slab& s, const nlohmann::json& j) { return level::readRects(j, s.holes); }),
    field("thickness", &Slab::thickness),
    customField<Slab>("color", "colour", [](Slab& s, const nlohmann::json& j) {
        // Giving a colour is what makes a slab drawn; `pieces` copies the flag into the
        // visibility.
        s.drawn = true;
        return level::readColor(j, s.color);
    }),
    field("solid", &Slab::solid))

ENG_REGISTER_COMPONENT(Tiles, field("count", &Tiles::count), field("size", &Tiles::size), field("overlap", &Tiles::overlap),
                       field("thickness", &Tiles::thickness),
                       customField<Tiles>("colors", "list of colours", [](Tiles& t, const nlohmann::json& j) { return level::readColors(j, t.colors); }))

} // namespace eng
