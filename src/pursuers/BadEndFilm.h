#pragma once

#include <string>

namespace eng {
class Engine;
} // namespace eng

/// The two things every part of the bad-ending films does alike.
class BadEndFilm {
public:
    /// A copy of a sound template, where the template puts it.
    static void PlaySound(eng::Engine& engine, const std::string& resourcePath);
    /// The death panel "mPanelDead" under "Canvas", keeping its own placement.
    static void ShowDeathPanel(eng::Engine& engine);
};
