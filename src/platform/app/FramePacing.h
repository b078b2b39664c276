#pragma once

#include "platform/core/Time.h"

namespace eng {

/// How long a windowed frame lasts at least, from start to start: the target frame rate asked
/// for without vertical sync, and the player's frame cap whatever the sync, the longer of the two.
/// 0: no wait.
inline double shortestFrameSeconds(const Time& time) {
    double seconds = 0.0;
    if (!time.vSync && time.targetFrameRate > 0) seconds = 1.0 / time.targetFrameRate;
    if (time.frameCap > 0 && 1.0 / time.frameCap > seconds) seconds = 1.0 / time.frameCap;
    return seconds;
}

} // namespace eng
