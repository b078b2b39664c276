#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"

namespace test {

/// The folder of a test fixture under tests/fixtures.
inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(GAME_TEST_DIR) / "fixtures" / name;
}

/// A headless engine reading scenes from a fixture folder, seeded for repeatable runs.
inline eng::EngineConfig fixtureConfig(const std::string& name) {
    eng::EngineConfig config;
    config.headless = true;
    config.resourceRoot = fixture(name);
    config.assetRoot = GAME_ASSET_DIR;
    config.seed = 1234;
    return config;
}

/// Runs whole frames of a fixed length.
inline void runFrames(eng::Engine& engine, int frames, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) engine.frame(dt);
}

} // namespace test
