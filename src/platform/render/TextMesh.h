#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace eng {

/// Text standing in the world (signs, labels), centred on its object and read from the side its
/// forward points away from (a camera looking along the object's forward reads it). Lines are
/// split at "\n". Scene fields: "text", "color", "characterSize" (height of a line in world
/// units before the object's scale), "enabled".
class TextMesh : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f};
    float characterSize = 1.0f;

    void onEnable() override;
    void onDisable() override;
};

} // namespace eng
