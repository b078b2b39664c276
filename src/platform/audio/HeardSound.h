#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace eng {

/// A captioned sound that the listener hears in this frame, as the captions need it.
struct HeardSound {
    /// The source's caption key ("Footsteps").
    std::string caption;
    /// Placed in the world; a sound heard flat has no direction (and `offset` is zero).
    bool placed = false;
    /// Where it is from the listener, in metres: x to the right of the view, y up (the world's
    /// vertical, whatever the view's tilt), z ahead along the ground.
    glm::vec3 offset{0.0f};
    /// 1 within the source's full-loudness distance, falling to 0 at the edge of its hearing.
    float closeness = 1.0f;
};

} // namespace eng
