#pragma once

#include <string>

#include "platform/level/LevelBuilder.h"

namespace eng {

/// A stepped gable end under a pitched roof: "steps" strips from "width" at the bottom to "top"
/// at the ridge, over "height", the object at the middle of the bottom edge; the strips run along
/// "along" ("x" or "z"). Scene fields: "width", "top", "height", "steps", "thickness", "color", "along".
class Gable : public LevelBuilder {
public:
    float width = 10.0f;
    float top = 0.4f;
    float height = 3.0f;
    int steps = 20;
    float thickness = 0.2f;
    glm::vec4 color{0.2f, 0.18f, 0.17f, 1.0f};
    std::string along = "z";

    std::vector<LevelPiece> pieces() const override;
};

} // namespace eng
