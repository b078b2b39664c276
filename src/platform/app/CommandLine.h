#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// The options of one run of the game.
struct CommandLine {
    bool headless = false;
    std::string scene;               ///< empty: the first scene of the build list
    float dt = 0.02f;                ///< fixed frame time of headless runs
    std::optional<std::uint32_t> seed;
    std::optional<float> seconds;    ///< how long a headless run plays
    std::optional<int> frames;       ///< or how many frames
    std::optional<float> soak;       ///< headless random play for this many seconds of game time
    std::string script;              ///< scenario script (JSON Lines)
    std::string dump;                ///< where dump records go (JSON Lines)
    std::string dataDir;
    std::string ads = "ready";
    std::string network;             ///< online | offline | a local test server's address
    std::string screenshot;          ///< windowed: PNG of frame `frames`, then exit
    int width = 1280;
    int height = 720;
    bool help = false;
    bool mergeStatic = true;         ///< false: --no-merge, every static piece drawn and collided alone
    bool useBaked = true;            ///< false: --no-bake, the bake tool's files unread, baked at load

    /// Reads the arguments; false with a reason on an unknown option or a bad value.
    static bool parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static const char* usage();
};

} // namespace eng
