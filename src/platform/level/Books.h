#pragma once

#include <vector>

#include "platform/level/LevelBuilder.h"

namespace eng {

/// Rows of books standing on shelves, side by side from the left: each row is [y, x, first,
/// count] (the shelf's top, the left end, which book of the patterns it starts with, how many);
/// the books take their widths, heights and colours from the repeating "widths", "heights" and
/// "colors", "gap" apart, "depth" deep at "z". Scene fields: "rows", "widths", "heights",
/// "colors", "gap", "depth", "z".
class Books : public LevelBuilder {
public:
    std::vector<std::vector<float>> rows;
    std::vector<float> widths{0.04f, 0.06f, 0.08f, 0.05f, 0.07f};
    std::vector<float> heights{0.22f, 0.25f, 0.28f, 0.31f};
    std::vector<glm::vec4> colors{glm::vec4(0.35f, 0.08f, 0.06f, 1.0f), glm::vec4(0.12f, 0.2f, 0.12f, 1.0f),
                                  glm::vec4(0.14f, 0.12f, 0.25f, 1.0f), glm::vec4(0.4f, 0.3f, 0.12f, 1.0f),
                                  glm::vec4(0.25f, 0.06f, 0.1f, 1.0f)};
    float gap = 0.005f;
    float depth = 0.2f;
    float z = 0.0f;

    std::vector<LevelPiece> pieces() const override;
};

} // namespace eng
