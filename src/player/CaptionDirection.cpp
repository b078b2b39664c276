#include "player/CaptionDirection.h"

#include <cmath>

namespace {
// Closer than this along the ground, a sound has no side: it is overhead, underfoot, or here.
constexpr float kNoSide = 1.2f;
// The sides' edges, in degrees from straight ahead.
constexpr float kAhead = 30.0f;
constexpr float kSide = 70.0f;
constexpr float kFarSide = 135.0f;
} // namespace

CaptionDirection CaptionDirection::Of(const glm::vec3& offset) {
    CaptionDirection d;
    if (offset.y > kAbove) d.height = CaptionHeight::Above;
    else if (offset.y < kBelow) d.height = CaptionHeight::Below;
    if (std::hypot(offset.x, offset.z) < kNoSide) return d;
    const float degrees = std::atan2(offset.x, offset.z) * 57.2957795f;  // right of ahead is positive
    const float off = std::abs(degrees);
    const bool right = degrees > 0.0f;
    if (off <= kAhead) d.side = CaptionSide::Ahead;
    else if (off <= kSide) d.side = right ? CaptionSide::Right : CaptionSide::Left;
    else if (off <= kFarSide) d.side = right ? CaptionSide::FarRight : CaptionSide::FarLeft;
    else d.side = CaptionSide::Behind;
    return d;
}
