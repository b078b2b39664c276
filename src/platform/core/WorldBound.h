#pragma once

#include <cmath>
#include <string>

#include <glm/vec3.hpp>

namespace eng {

/// How far from the origin a position, and how large a scale, read from outside may be: the
/// house and its grounds fit many times over, and float arithmetic on the world (physics,
/// the navigation bake) stays precise well within it.
struct WorldBound {
    static constexpr float kLimit = 10000.0f;

    static bool contains(float v) { return std::isfinite(v) && std::fabs(v) <= kLimit; }
    static bool contains(const glm::vec3& v) { return contains(v.x) && contains(v.y) && contains(v.z); }
    /// Why a value was refused, for a log line.
    static const char* refusal() { return "beyond the world bound of 10000"; }
};

} // namespace eng
