#pragma once

#include <glm/vec3.hpp>

namespace eng {

/// One segment of a debug view (collider outlines, navigation mesh edges), in world space.
struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec3 color{1.0f};
};

} // namespace eng
