#pragma once

#include <string>
#include <vector>

#include "platform/level/LevelBuilder.h"

namespace eng {

/// A straight flight of stairs rising along +z from its object (the middle of the bottom step's
/// front edge, on the lower floor): "steps" steps over "length", up "height", each a block with
/// a board on top; a solid ramp under the nosings for walking (smooth for the character and the
/// navigation bake); on the "rail" side ("left", "right" or "none") a stringer, balusters, a
/// handrail and a solid banister that the bake leaves out.
/// Scene fields: "steps", "length", "height", "width", "colors" (of the treads), "blockColor",
/// "trimColor", "rampWidth", "rail", "balusters".
class Stairs : public LevelBuilder {
public:
    int steps = 10;
    float length = 3.0f;
    float height = 2.0f;
    float width = 1.0f;
    std::vector<glm::vec4> colors{glm::vec4(0.3f, 0.18f, 0.1f, 1.0f)};
    glm::vec4 blockColor{0.26f, 0.15f, 0.08f, 1.0f};
    glm::vec4 trimColor{0.17f, 0.1f, 0.05f, 1.0f};
    float rampWidth = 1.1f;
    std::string rail = "left";
    int balusters = 6;

    std::vector<LevelPiece> pieces() const override;
};

/// A straight railing on the floor of its object, from "from" to "to" ([x, z]): a top rail on
/// "balusters" balusters and a solid, undrawn panel that keeps walkers from falling.
/// Scene fields: "from", "to", "height", "balusters", "color".
class Railing : public LevelBuilder {
public:
    glm::vec2 from{0.0f};
    glm::vec2 to{1.0f, 0.0f};
    float height = 1.0f;
    int balusters = 4;
    glm::vec4 color{0.17f, 0.1f, 0.05f, 1.0f};

    std::vector<LevelPiece> pieces() const override;
};

} // namespace eng
