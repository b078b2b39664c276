/*
 * Draws every number from one Mersenne Twister, so a seed repeats a run only if the calls come in
 * the same order; split also takes a draw.
 */
#include "platform/core/Random.h"

#include <chrono>

namespace eng {

Random::Random(std::uint32_t seed) : gen_(seed) {}

Random Random::fromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half of the count into the low 32 bits that the cast keeps.
    return Random(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int Random::range(int min, int max) {
    // An empty range returns before drawing and leaves the sequence where it was.
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Closed range: draw on [0, 1] in whole steps so that both ends can come up.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    float t = static_cast<float>(d(gen_)) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

float Random::value() { return range(0.0f, 1.0f); }

Random Random::split() { return Random(static_cast<std::uint32_t>(gen_())); }

void Random::reseed(std::uint32_t seed) { gen_.seed(seed); }

} // namespace eng
