/*
 * Turns distance walked into a camera offset: two phases, sideways and vertical, advance at their
 * own rates and are looked up in the same sampled curve.
 */
#include "player/HeadBob.h"

#include <cmath>

void HeadBob::Setup(const glm::vec3& cameraLocalPosition, float bobBaseInterval) {
    origin_ = cameraLocalPosition;
    // DoHeadBob divides by the interval, so zero or a negative value becomes 1.
    interval_ = bobBaseInterval > 0.0f ? bobBaseInterval : 1.0f;
}

glm::vec3 HeadBob::DoHeadBob(float speed, float dt) {
    float advance = speed * dt / interval_;
    cycleX_ = std::fmod(cycleX_ + advance, 1.0f);
    cycleY_ = std::fmod(cycleY_ + advance * VerticaltoHorizontalRatio, 1.0f);
    return origin_ + glm::vec3(Curve(cycleX_) * HorizontalBobRange, Curve(cycleY_) * VerticalBobRange, 0.0f);
}

float HeadBob::Curve(float cycle) const {
    if (Bobcurve.size() < 2) return 0.0f;
    // Five samples span four segments: cycle 0.3 gives 1.2, a fifth of the way from sample 1 to
    // sample 2, which is 0.8 on the default curve.
    float at = cycle * static_cast<float>(Bobcurve.size() - 1);
    auto i = static_cast<std::size_t>(at);
    if (i + 1 >= Bobcurve.size()) return Bobcurve.back();
    float f = at - static_cast<float>(i);
    return Bobcurve[i] + (Bobcurve[i + 1] - Bobcurve[i]) * f;
}
