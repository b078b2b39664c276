#pragma once

#include <glm/vec3.hpp>

#include "state/CaptionTexts.h"

/// Where a heard sound is, in the words of its caption, from its offset to the listener
/// (x to the right of the view, y up, z ahead along the ground, in metres).
struct CaptionDirection {
    CaptionHeight height = CaptionHeight::Level;
    CaptionSide side = CaptionSide::None;

    /// A floor up or down: the listener's ears stand some 1.8 m over its own floor, and the
    /// house's storeys are 3.4 m apart, so feet on the floor above are some 1.6 m over the ears
    /// and those on the floor below some 5 m under them.
    static constexpr float kAbove = 1.0f;
    static constexpr float kBelow = -2.8f;

    static CaptionDirection Of(const glm::vec3& offset);
};
