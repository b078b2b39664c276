#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"

namespace eng::ui {
class Text;
}

/// The settings panel "PanelSetup", opened by the settings icon and the main menu: the look
/// sensitivity in steps, the comfort settings (`SettingRow`) on three pages ("PageSound",
/// "PageLook", "PageScreen", opened by the tabs "TabSound", "TabLook", "TabScreen"; the look's
/// first), and the way back to the main menu.
class PanelSetup : public eng::Component {
public:
    eng::ui::Text* SensText = nullptr;   // "TextSensitivity"
    eng::ui::Text* SensTitle = nullptr;  // "TextTitleSens"
    std::string sceneName;               // the scene active when the panel started

    void SensPlus();
    void SensMinus();
    /// Destroys the panel.
    void CloseSetup();
    /// In "main" the panel closes; elsewhere the loading panel, then "main".
    void ButtonMainMenu();
    /// Shows one page (0 sound, 1 look, 2 screen) and marks its tab.
    void ShowPage(int page);

    void start() override;

    static constexpr int kPages = 3;

private:
    std::array<eng::GameObject*, kPages> pages_{};
    std::array<eng::GameObject*, kPages> tabs_{};
    void showValue();
};
