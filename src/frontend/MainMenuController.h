#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace eng {
class GameObject;
class LegacyAnimation;
} // namespace eng
namespace eng::ui {
class Button;
}

/// The animated menu "MainMenu": the main buttons, the chapter cards and the settings panel,
/// each shown and hidden by clips.
class MainMenuController : public eng::Component {
public:
    eng::LegacyAnimation* menuAnimation = nullptr;
    bool isMenuOpen = true;
    bool isChapterOpen = false;
    bool isSettingOpen = false;
    std::vector<eng::GameObject*> selectChapters;  // objects with a SelectChapter
    std::vector<eng::GameObject*> MainButton;      // objects with an AnimationControl
    eng::GameObject* setting = nullptr;
    eng::ui::Button* ShowChapter = nullptr;
    eng::ui::Button* HideChapter = nullptr;
    eng::ui::Button* showSetting = nullptr;
    eng::ui::Button* CloseSetting = nullptr;

    void ToggleMenu();
    /// The chapter cards in or out.
    void showChapter();
    /// Every card plays its show clip.
    void OnShowChapter();
    /// Every main button plays its show clip.
    void OnShowMain();
    /// The settings panel in or out.
    void OnShowSetting();
    void QuitGame();

    void start() override;

private:
    void play(const char* clip);
};
