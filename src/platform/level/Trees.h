#pragma once

#include <string>
#include <vector>

#include "platform/level/LevelBuilder.h"

namespace eng {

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
