#pragma once

#include "platform/core/Component.h"

namespace eng {
class GameObject;
class LegacyAnimation;
} // namespace eng
namespace eng::ui {
class Button;
}

/// The game-mode screen "pregame": Ghost, Easy and Classic, unlocked in that order by choosing
/// them. The preferences "chapter1" to "chapter3" remember which modes were chosen once.
class pregame : public eng::Component {
public:
    eng::LegacyAnimation* menuAnimation = nullptr;
    eng::LegacyAnimation* animefinal = nullptr;
    bool ClickStart = false;
    eng::ui::Button* chapter1 = nullptr;
    eng::ui::Button* chapter2 = nullptr;
    eng::ui::Button* chapter3 = nullptr;
    eng::GameObject* chapter2locked = nullptr;
    eng::GameObject* chapter3locked = nullptr;
    bool chapter1lock = false;
    bool chapter2lock = false;
    bool chapter3lock = false;

    void SelectGhost();
    void SelectEasy();
    void SelectClassic();
    /// The click and the clip "HideChapters".
    void StartGamebyAnimation();
    /// The clip "Mannequin" of the closing scene.
    void OnplayeAnimation();
    /// Once the screen has opened: the overlays again, then at most one unlock clip.
    void OnOpenFinish();
    void OnAnimatorchapter2();
    void OnAnimatorchapter3();

    void start() override;

private:
    void readLocks();
    void select(const char* preference, int gameMode);
};
