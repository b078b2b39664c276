#pragma once

#include "platform/core/Component.h"

namespace eng {
class Animator;
}
namespace eng::ui {
class Button;
class SpinWheel;
class Text;
} // namespace eng::ui

class ShowPubup;

/// The coin keeper and the paid spin: the coins live in the preference "MyCoINS" (100 at the
/// first start); a spin costs 50; the wheel panel opens by itself at the very first start.
class Demo : public eng::Component {
public:
    static constexpr int kSpinPrice = 50;

    eng::ui::Button* uiSpinButton = nullptr;   ///< scene
    eng::ui::Text* uiSpinButtonText = nullptr; ///< scene
    eng::Animator* animator = nullptr;         ///< scene: trigger "spin"
    ShowPubup* showPubup = nullptr;            ///< scene
    eng::GameObject* Panal = nullptr;          ///< scene: the wheel panel
    eng::ui::Button* Open = nullptr;           ///< scene
    eng::ui::Button* close = nullptr;          ///< scene
    eng::ui::SpinWheel* wheel = nullptr;       ///< scene
    eng::ui::Text* Coins1 = nullptr;           ///< scene
    eng::ui::Text* Coins2 = nullptr;           ///< scene
    int MyCoins = 0;

    void start() override;

    void OpenPanal();
    void ClosePanal();
    void SetupButton();
    void updateCoins();
    void setCoins(int amount);
    bool INOFFcOINS(int amount) const { return MyCoins >= amount; }
    /// The paid spin (the spin button).
    void Spin();

private:
    void ShowCoins();
};
