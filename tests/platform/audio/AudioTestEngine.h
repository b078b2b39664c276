#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "support/LogCapture.h"

namespace test {

/// The game's own scenes, templates and generated sounds.
inline eng::EngineConfig gameConfig(bool headless = true) {
    eng::EngineConfig config;
    config.headless = headless;
    config.resourceRoot = GAME_SOURCE_DIR;
    config.assetRoot = GAME_ASSET_DIR;
    config.seed = 1;
    return config;
}

/// Runs frames of `dt` until `seconds` have passed.
inline void runSeconds(eng::Engine& engine, float seconds, float dt = 0.02f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) engine.frame(dt);
}

} // namespace test
