#pragma once

namespace eng {

/// How finely the world is drawn: a fraction of the window's resolution, lowered in steps while
/// frames take longer than their budget and raised again when they are quick. The interface is
/// always drawn at full resolution; a machine that keeps up never leaves 1.
class RenderScale {
public:
    static constexpr float minimum = 0.5f;
    static constexpr float step = 0.125f;
    /// Frames between two changes, so that a change is judged on frames drawn with it.
    static constexpr int settleFrames = 30;

    /// Takes the real duration of the last frame; returns the scale to draw the next one at.
    float update(float frameSeconds, float budgetSeconds);
    float value() const { return scale_; }

private:
    float scale_ = 1.0f;
    float total_ = 0.0f;
    int frames_ = 0;
};

} // namespace eng
