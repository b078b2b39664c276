#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

/// The main menu "main": start, rate, quit, the character viewer, the achievements and
/// language panels, and the version label.
class StartUiMain : public eng::Component {
public:
    std::string _RateGame;  // the store identifier; the application's when the scene gives none
    eng::ui::Text* TextStart = nullptr;
    eng::ui::Text* TextVersion = nullptr;
    eng::ui::Button* Rate_Game = nullptr;
    eng::GameObject* PanelAchievements = nullptr;
    eng::GameObject* PanelLanguage = nullptr;
    bool ClickStart = false;

    /// The loading panel, then "pregame".
    void StartGame();
    /// Opens the store page.
    void RateGame();
    void ExitApp();
    /// After an interstitial, the character viewer.
    void infoCharacters();
    void Onclose();
    /// Shows the achievements panel.
    void ShowAchivments();
    /// Hides the achievements panel.
    void ShowAchievements();
    /// With an interstitial ready: the language panel once it closes; otherwise the
    /// achievements panel hides.
    void HideAchivements();
    /// Shows the language panel.
    void OnHideLanguagePanel();

    void start() override;
    void update() override;
};
