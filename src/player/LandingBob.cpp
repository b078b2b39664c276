/*
 * Plays a straight-line dip and return from one timer, which is negative while idle.
 */
#include "player/LandingBob.h"

#include <algorithm>

void LandingBob::DoBobCycle() { elapsed_ = 0.0f; }

void LandingBob::Step(float dt) {
    if (elapsed_ < 0.0f) return;
    elapsed_ += dt;
    // The lower bound keeps a zero duration from dividing by zero below.
    float half = std::max(BobDuration, 1e-4f);
    if (elapsed_ >= 2.0f * half) {
        elapsed_ = -1.0f;
        offset_ = 0.0f;
    } else if (elapsed_ < half) {
        offset_ = BobAmount * (elapsed_ / half);
    } else {
        // With the defaults, 0.225 s in gives 0.1 * (2 - 1.5) = 0.05, halfway back up.
        offset_ = BobAmount * (2.0f - elapsed_ / half);
    }
}
