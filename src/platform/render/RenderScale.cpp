/*
 * Averages frame times over settleFrames calls, then moves the scale by at most one step.
 */
#include "platform/render/RenderScale.h"

#include <algorithm>

namespace eng {

float RenderScale::update(float frameSeconds, float budgetSeconds) {
    total_ += frameSeconds;
    if (++frames_ < settleFrames) return scale_;
    float average = total_ / static_cast<float>(frames_);
    total_ = 0.0f;
    frames_ = 0;
    // With a 16.7 ms budget, averages above 17.5 ms lower it and below 10 ms raise it.
    if (average > budgetSeconds * 1.05f)
        scale_ = std::max(minimum, scale_ - step);
    else if (average < budgetSeconds * 0.6f)
        scale_ = std::min(1.0f, scale_ + step);
    return scale_;
}

} // namespace eng
