/*
 * Makes up random input for a long unattended run and reports how memory behaved during it. The
 * generator builds the whole list of timed events in advance from one seed, in the same form a
 * parsed script has. The report is fed separately: scene loads are counted by name, memory samples
 * update the first, last and highest values, and the closing line sums up both.
 */
#include "platform/app/SoakInput.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/app/ResidentMemory.h"

namespace eng {

namespace {
// The names the window gives the keys and buttons: the menus', the action icons' and the pad's.
const char* const kKeys[] = {"Space", "E", "Escape", "F3", "W", "Return", "G", "C", "P", "F", "R",
                             "PadSouth", "PadEast", "PadWest", "PadNorth", "PadStart"};
} // namespace

std::vector<ScenarioEvent> SoakInput::events(std::uint32_t seed, float seconds, glm::vec2 screen) {
    using K = ScenarioEvent::Kind;
    // The one source of randomness. Every value is drawn from it in a fixed order, so an added,
    // removed or moved draw changes all the events after it for the same seed.
    std::mt19937 random(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<ScenarioEvent> out;
    int line = 0;
    // Events start at 0.5 s, so a run of 0.5 s or less gets none. The gaps average about half a
    // second, which gives roughly 113 events for 60 s.
    for (float t = 0.5f; t < seconds; t += uniform(0.05f, 1.0f)) {
        ScenarioEvent e;
        e.at = t;
        e.line = ++line;
        // The limits are cumulative: 35% joystick, 35% drag, 25% screen tap and the remaining 5% a
        // key.
        const float pick = uniform(0.0f, 1.0f);
        if (pick < 0.35f) {
            e.kind = K::Joystick;
            e.vector = {uniform(-1.0f, 1.0f), uniform(-1.0f, 1.0f)};
            e.duration = uniform(0.2f, 3.0f);
        } else if (pick < 0.7f) {
            e.kind = K::Drag;
            e.vector = {uniform(-60.0f, 60.0f), uniform(-30.0f, 30.0f)};
        } else if (pick < 0.95f) {
            e.kind = K::TapScreen;
            e.vector = {uniform(0.0f, screen.x), uniform(0.0f, screen.y)};
        } else {
            e.kind = K::Key;
            // Both ends of this distribution are included, hence the -1 to stay inside the table.
            e.name = kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(random)];
        }
        out.push_back(std::move(e));
    }
    return out;
}

// Keeps scenes in the order of their first load; a repeated load raises the count.
void SoakReport::sceneLoaded(const std::string& name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
    if (it == scenes_.end())
        scenes_.emplace_back(name, 1);
    else
        ++it->second;
}

void SoakReport::sample(float gameSeconds) {
    // A reading that cannot be had counts as 0 MB.
    last_ = residentMegabytes().value_or(0.0);
    // The negative start value means "no sample yet", so this is set once. Samples of 100, 140 and
    // 120 MB leave first 100, last 120 and peak 140, and the closing line shows +20.0.
    if (first_ < 0.0) first_ = last_;
    peak_ = std::max(peak_, last_);
    std::printf("soak: %.0f s, resident %.1f MB\n", static_cast<double>(gameSeconds), last_);
    std::fflush(stdout);
}

void SoakReport::finish(std::uint32_t seed, float gameSeconds, int frames) {
    // Sampling first makes `last_` the value at the very end, and it also prints one more sample
    // line before the summary.
    sample(gameSeconds);
    std::string scenes;
    for (const auto& [name, count] : scenes_) scenes += (scenes.empty() ? "" : ", ") + name + " x" + std::to_string(count);
    std::printf("soak: done, seed %u, %.0f s of play in %d frames, scenes %s; resident %.1f MB after the first "
                "sample, %.1f MB at the end (%+.1f MB), %.1f MB at most\n",
                seed, static_cast<double>(gameSeconds), frames, scenes.c_str(), first_, last_, last_ - first_, peak_);
    std::fflush(stdout);
}

} // namespace eng
