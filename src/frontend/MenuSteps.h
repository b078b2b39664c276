#pragma once

#include <functional>

namespace eng {
class Component;
class Engine;
} // namespace eng

/// The steps every menu shares.
class MenuSteps {
public:
    /// The click sound of the sound manager, when there is one.
    static void ClickSound();
    /// After an interstitial: shows one when the ads service has one ready and runs `then` when
    /// it closes; otherwise runs `then` at once. Nothing runs once the owner's object is gone.
    static void AfterInterstitial(eng::Component& owner, std::function<void()> then);
    /// The loading panel: a copy of "UI/PanelLoad" named "PanelLoad" under "Canvas".
    static void ShowLoadingPanel(eng::Engine& engine);
};
