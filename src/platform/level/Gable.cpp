/*
 * Stacks boxes of equal height into a stepped wall end, their widths going evenly from "width" to
 * "top". The registration at the end fills the fields, and LevelBuilder turns the returned pieces
 * into child objects.
 */
#include "platform/level/Gable.h"

#include "platform/core/ComponentRegistry.h"

namespace eng {

std::vector<LevelPiece> Gable::pieces() const {
    std::vector<LevelPiece> out;
    if (steps < 1) return out;
    const float strip = height / static_cast<float>(steps);
    // Dividing by steps - 1 makes the last strip "top" wide: 10 to 0.4 in 20 steps takes about
    // 0.505 off each time. One strip alone keeps "width".
    const float shrink = steps > 1 ? (width - top) / static_cast<float>(steps - 1) : 0.0f;
    for (int i = 0; i < steps; ++i) {
        LevelPiece p;
        p.role = "gable";
        float w = width - shrink * static_cast<float>(i);
        p.centre = {0.0f, strip * (static_cast<float>(i) + 0.5f), 0.0f};
        // A centimetre of overlap, so that no light shows between the strips.
        p.size = along == "z" ? glm::vec3(thickness, strip + 0.01f, w) : glm::vec3(w, strip + 0.01f, thickness);
        p.color = color;
        out.push_back(p);
    }
    return out;
}

ENG_REGISTER_COMPONENT(Gable, field("width", &Gable::width), field("top", &Gable::top), field("height", &Gable::height),
                       field("steps", &Gable::steps), field("thickness", &Gable::thickness), field("color", &Gable::color),
                       customField<Gable>("along", "\"x\" or \"z\"", [](Gable& g, const nlohmann::json& j) { return level::readAxis(g.along, j); }))

} // namespace eng
