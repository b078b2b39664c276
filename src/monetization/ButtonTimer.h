#pragma once

#include <string>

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

/// The spin for a rewarded video; after its claim the button rests for `durationInSeconds`.
class ButtonTimer : public eng::Component {
public:
    eng::ui::Button* button = nullptr;     ///< scene
    eng::ui::Text* timerText = nullptr;    ///< scene
    float durationInSeconds = 30.0f;
    eng::Animator* animator = nullptr;     ///< scene: trigger "spin"
    eng::ui::SpinWheel* wheel = nullptr;   ///< scene
    ShowPubup* showPubup = nullptr;        ///< scene
    float remainingTime = 0.0f;
    bool timerStarted = false;

    void start() override;
    void update() override;

    void OnReworded(bool earned);
    void OnButtonClick();
    /// The resting label for a number of seconds: "SPIN FOR ADS (00m 29s)".
    static std::string RestText(float secondsLeft);

private:
    void Press();
    void StartRest();
    void StopRest();
};
