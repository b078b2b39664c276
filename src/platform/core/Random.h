#pragma once

#include <cstdint>
#include <random>

namespace eng {

/// Uniform random numbers. Headless runs seed the engine's generator once so that a
/// scenario replays exactly.
class Random {
public:
    explicit Random(std::uint32_t seed);
    /// A generator seeded from the clock.
    static Random fromClock();

    /// Whole number in [min, max); min when the range is empty.
    int range(int min, int max);
    /// Float in [min, max].
    float range(float min, float max);
    /// Float in [0, 1].
    float value();
    /// A new independent generator drawn from this one (the scripts' own generators).
    Random split();
    void reseed(std::uint32_t seed);

private:
    std::mt19937 gen_;
};

} // namespace eng
