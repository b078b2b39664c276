#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng::ui {
class Text;
}

/// The settings panel "PanelSetup", opened by the settings icon: the look sensitivity in steps,
/// and the way back to the main menu.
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

    void start() override;

private:
    void showValue();
};
