#pragma once

/// The steps of the look sensitivity in the settings panel: 0.05 at a time, then rounded to two
/// decimals (a value exactly halfway goes to the even hundredth), and kept within 0.05 to 3.
/// The arithmetic is decimal, on the value the player sees, so that a step gives exactly the
/// float nearest 0.15 (shown "0.15") and never 0.15000001.
class SensitivityStep {
public:
    static constexpr float kStep = 0.05f;
    static constexpr float kFloor = 0.05f;
    static constexpr float kCeiling = 3.0f;

    /// One step up; a result above the ceiling is the ceiling.
    static float Up(float value);
    /// One step down; a result of 0 or less is the floor.
    static float Down(float value);
};
