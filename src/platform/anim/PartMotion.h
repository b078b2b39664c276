#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

/// Where one part of a figure sits relative to its parent.
struct Placement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

/// `from` at w = 0, `to` at w = 1.
Placement blendPlacements(const Placement& from, const Placement& to, float w);

/// What one controller state does to one part: a held pose (each property it leaves out stays
/// at the part's rest value) with a periodic swing added on top, for walking and searching.
struct PartMotion {
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;  ///< Euler degrees
    std::optional<glm::vec3> scale;
    /// Swing amplitudes: offset = amplitude × sin(2π (frequency × t / period + phase)).
    glm::vec3 swingPosition{0.0f};
    glm::vec3 swingRotation{0.0f};  ///< Euler degrees
    float phase = 0.0f;             ///< in rounds, 0.5 is the opposite swing
    float frequency = 1.0f;         ///< swings per period

    /// The placement at `time` seconds into the state, whose swings last `period` seconds.
    Placement at(const Placement& rest, float time, float period) const;
};

} // namespace eng
