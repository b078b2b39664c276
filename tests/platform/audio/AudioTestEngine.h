#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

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

/// Keeps the log lines of a test and off the terminal.
class LogCapture {
public:
    LogCapture() {
        eng::Log::setQuiet(true);
        eng::Log::setSink([this](eng::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        eng::Log::setSink({});
        eng::Log::setQuiet(false);
    }
    std::vector<std::string> lines;
};

/// Runs frames of `dt` until `seconds` have passed.
inline void runSeconds(eng::Engine& engine, float seconds, float dt = 0.02f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) engine.frame(dt);
}

} // namespace test
