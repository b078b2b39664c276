#pragma once

namespace eng {
class Engine;
}

/// The player's privacy answer, kept in the preferences under "AdmobNPA" (0 yes, 1 no, the value
/// of `VariblesGlobal::AdmobNPA`) and handed to the ads service, which serves personalised
/// adverts only after a yes.
class Consent {
public:
    static constexpr const char* kKey = "AdmobNPA";

    /// At program start: the stored answer into `VariblesGlobal::AdmobNPA`, and to the ads service.
    static void Restore(eng::Engine& engine);
    /// Records an answer: the flag, the preferences (flushed at once) and the ads service.
    static void Record(eng::Engine& engine, int admobNPA);
    /// Whether the player has answered (in any run).
    static bool Answered(eng::Engine& engine);
};
