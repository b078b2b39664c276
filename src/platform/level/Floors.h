#pragma once

#include <string>
#include <vector>

#include "platform/level/LevelBuilder.h"

namespace eng {

/// Floors of boards over rectangles, the object at the boards' middle height. The boards run
/// along "along" ("x" or "z"), one every "pitch" metres across, narrower by "gap", the last one cut
/// to what remains; their colours repeat "colors", each area starting from its own "first" one.
/// Boards are cut back where a hole (a stairwell) crosses them.
/// Scene fields: "areas" ([x0, z0, x1, z1] or [x0, z0, x1, z1, first] each), "along", "pitch",
/// "gap", "thickness", "colors", "holes" (rectangles).
class BoardFloor : public LevelBuilder {
public:
    struct Area {
        glm::vec4 rect;
        int first = 0;
    };
    std::vector<Area> areas;
    std::string along = "z";
    float pitch = 0.32f;
    float gap = 0.012f;
    float thickness = 0.02f;
    std::vector<glm::vec4> colors{glm::vec4(0.3f, 0.18f, 0.1f, 1.0f)};
    std::vector<glm::vec4> holes;

    std::vector<LevelPiece> pieces() const override;
};

/// Flat slabs over rectangles less their holes (floors between storeys, ceilings, plain ground),
/// the object at their middle height: solid, drawn in "color" if one is given, or both.
/// Scene fields: "rects" (rectangles [x0, z0, x1, z1]), "holes", "thickness", "color", "solid".
class Slab : public LevelBuilder {
public:
    std::vector<glm::vec4> rects;
    std::vector<glm::vec4> holes;
    float thickness = 0.2f;
    glm::vec4 color{1.0f};
    bool drawn = false;
    bool solid = false;

    std::vector<LevelPiece> pieces() const override;
};

/// Ground tiles in a grid, "count" [nx, nz] of "size" metres (drawn a little larger, so that no
/// seam shows), the first centred on the object; the colours repeat along z.
/// Scene fields: "count", "size", "overlap", "thickness", "colors".
class Tiles : public LevelBuilder {
public:
    std::vector<int> count{1, 1};
    float size = 30.0f;
    float overlap = 0.2f;
    float thickness = 0.01f;
    std::vector<glm::vec4> colors{glm::vec4(0.12f, 0.15f, 0.1f, 1.0f)};

    std::vector<LevelPiece> pieces() const override;
};

} // namespace eng
