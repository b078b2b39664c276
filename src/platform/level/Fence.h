#pragma once

#include <vector>

#include "platform/level/LevelBuilder.h"

namespace eng {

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

} // namespace eng
