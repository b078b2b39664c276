#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/app/ScenarioScript.h"

namespace eng {

class Scene;

/// Random play for a soak run (`--soak SECONDS`): walking, looking around, taps anywhere on the
/// screen and key presses, drawn from a seed so that a failing soak replays exactly.
class SoakInput {
public:
    /// The timed inputs of `seconds` of play on a screen of the given size.
    static std::vector<ScenarioEvent> events(std::uint32_t seed, float seconds, glm::vec2 screen);
};

/// What a soak run reports: the resident memory over the run and the scenes it went through.
class SoakReport {
public:
    void sceneLoaded(const std::string& name);
    /// One line "soak: <t> s, resident <MB> MB" on standard output.
    void sample(float gameSeconds);
    /// The closing line: seed, play time, scenes, memory after the first sample, at the end, at most.
    void finish(std::uint32_t seed, float gameSeconds, int frames);

private:
    std::vector<std::pair<std::string, int>> scenes_;
    double first_ = -1.0;
    double last_ = 0.0;
    double peak_ = 0.0;
};

} // namespace eng
