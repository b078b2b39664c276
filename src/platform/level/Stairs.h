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

/// Board fences along straight runs, each [x0, z0, x1, z1] from one end to the other: a post every
/// "spacing" metres or a little more (none at the far end, where the next run starts), panels
/// between them in the repeating "heights" and "colors", two rails on one side, and one solid,
/// undrawn collider along the run. Scene fields: "runs", "height", "spacing", "heights", "colors",
/// "postColor", "railColor".
class Fence : public LevelBuilder {
public:
    std::vector<glm::vec4> runs;
    float height = 1.8f;
    float spacing = 2.4f;
    std::vector<float> heights{1.8f};
    std::vector<glm::vec4> colors{glm::vec4(0.19f, 0.165f, 0.14f, 1.0f)};
    glm::vec4 postColor{0.13f, 0.11f, 0.09f, 1.0f};
    glm::vec4 railColor{0.15f, 0.12f, 0.1f, 1.0f};

    std::vector<LevelPiece> pieces() const override;
};

/// Trees, each a solid trunk collider, a drawn trunk and crowns of leaves: listed as
/// [x, z, height, turn] or [x, z, height, turn, spread] (the lowest crown's width; by default it
/// follows the height) and/or scattered: "scatter": {"count", "area": [x0, z0, x1, z1], "clear":
/// [x0, z0, x1, z1] (left free), "heights": [min, max]}. "crowns" gives each crown's height and
/// width as parts of the tree's height, [[at, width] ...]. "seed" makes the scatter and the
/// crowns' small offsets repeatable.
/// Scene fields: "trees", "scatter", "seed", "crowns", "trunkColor", "crownColors".
class Trees : public LevelBuilder {
public:
    struct Tree {
        float x, z, height, turn;
        float spread = 0.0f;
    };
    std::vector<Tree> trees;
    std::vector<glm::vec2> crowns{{0.55f, 0.62f}, {0.72f, 0.45f}, {0.89f, 0.3f}};
    int seed = 1;
    int scatterCount = 0;
    glm::vec4 scatterArea{0.0f};
    glm::vec4 scatterClear{0.0f};
    glm::vec2 scatterHeights{6.0f, 10.0f};
    glm::vec4 trunkColor{0.13f, 0.1f, 0.08f, 1.0f};
    std::vector<glm::vec4> crownColors{glm::vec4(0.05f, 0.09f, 0.06f, 1.0f), glm::vec4(0.06f, 0.1f, 0.07f, 1.0f),
                                       glm::vec4(0.045f, 0.075f, 0.05f, 1.0f)};

    /// The listed trees followed by the scattered ones.
    std::vector<Tree> allTrees() const;
    std::vector<LevelPiece> pieces() const override;
    std::string readScatter(const nlohmann::json& j);
};

} // namespace eng
