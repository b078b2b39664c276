#pragma once

namespace eng {

/// Frame timing as the scripts see it. Inside a fixed step `deltaTime` is the fixed step.
struct Time {
    float deltaTime = 0.0f;          ///< scaled seconds of this frame (or of this fixed step)
    float unscaledDeltaTime = 0.0f;  ///< real seconds of this frame
    float time = 0.0f;               ///< scaled seconds since the first frame
    float unscaledTime = 0.0f;       ///< real seconds since the first frame
    float fixedDeltaTime = 0.02f;    ///< the physics step (50 Hz)
    float timeScale = 1.0f;          ///< 0 pauses scaled time and physics
    float maximumDeltaTime = 0.25f;  ///< longer frames are cut to this
    int frameCount = 0;
    int targetFrameRate = -1;        ///< -1: the display's rate
    int frameCap = 0;                ///< frames a second at most, whatever else asks; 0: no cap
    bool vSync = true;
    bool inFixedStep = false;
};

} // namespace eng
