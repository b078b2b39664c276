#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// How one run of the engine is set up (from the command line or a test).
struct EngineConfig {
    /// No window, no audio device, no rendering; fixed frame time.
    bool headless = true;
    /// Folder of scenes/, templates and source assets.
    std::filesystem::path resourceRoot;
    /// Folder of the generated assets (sounds, textures).
    std::filesystem::path assetRoot;
    /// Folder of the bake tool's files, one folder per scene (`Resources::bakedPath`). Empty:
    /// "baked" under the resource root.
    std::filesystem::path bakedRoot;
    /// The player's data folder (preferences, save files). Empty: the platform default.
    std::filesystem::path dataDir;
    /// Simulated adverts: "ready", "none" or "skip".
    std::string adsMode = "ready";
    /// Web requests: "online", "offline" (each fails at once as a network error), or the address
    /// of a test server on this machine that every request goes to instead. Empty: online in
    /// windowed runs, offline in headless ones, so that no scenario reaches out.
    std::string network;
    /// Seed of the random generator; empty: seeded from the clock.
    std::optional<std::uint32_t> seed;
    /// Window size for windowed runs and screenshots.
    int width = 1280;
    int height = 720;
    /// Merge the static pieces of each scene into a few meshes and colliders at load (see
    /// `StaticPieces`); off only to compare with the unmerged scene.
    bool mergeStatic = true;
    /// Read the bake tool's files at load; off, the engine bakes at load what they would hold
    /// (the bake tool itself, and comparisons).
    bool useBaked = true;
};

} // namespace eng
