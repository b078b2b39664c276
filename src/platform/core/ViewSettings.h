#pragma once

namespace eng {

/// What the player's display settings ask of the engine's output. The game sets it (an engine
/// service: `engine.service<ViewSettings>()`); the renderer and the interface read it each frame.
struct ViewSettings {
    /// The slope of the output curve at black, from 1 (as authored) to 2: the darks are lifted
    /// so that a dark room stays dark but can be read; black stays black and white white.
    float brightness = 1.0f;
    /// Interface text sizes are multiplied by it.
    float textScale = 1.0f;

    /// The output curve for a displayed value `x` from 0 to 1 (what the shader does).
    static float brighten(float x, float brightness) { return x * (brightness - (brightness - 1.0f) * x); }
};

} // namespace eng
