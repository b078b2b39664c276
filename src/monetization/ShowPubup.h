#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace eng::ui {
class Button;
class Text;
struct WheelPiece;
} // namespace eng::ui

class Demo;

/// The pop-up after a spin: shows the coins won; its claim button pays them once, runs the
/// claim action of the script that started the spin, and closes the wheel panel.
class ShowPubup : public eng::Component {
public:
    eng::GameObject* Panal = nullptr;        ///< scene: the pop-up
    eng::ui::Text* coins = nullptr;          ///< scene
    eng::ui::Button* ClaimButton = nullptr;  ///< scene
    Demo* Demo_ = nullptr;                   ///< scene field "Demo": the coin keeper
    int Coins = 0;

    void Setup(const eng::ui::WheelPiece& piece);
    void ClaimReward();
    void OnClaimReward(std::function<void()> action) { claimAction_ = std::move(action); }

private:
    std::function<void()> claimAction_;
    bool bound_ = false;
    bool unpaid_ = false;  // one press pays once
};
