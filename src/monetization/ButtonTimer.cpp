/*
 * Runs a wheel spin paid for with a rewarded video, then a rest period on the same button. A press
 * shows the video, an earned reward starts WheelSpin, and the callback handed to it calls
 * OnButtonClick, which starts the rest that update counts down. The callbacks hold a weak
 * reference and look the component up again, so one that arrives after the object is gone does
 * nothing.
 */
#include "monetization/ButtonTimer.h"

#include <cmath>
#include <cstdio>

#include "monetization/ShowPubup.h"
#include "monetization/WheelSpin.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentField.h"
#include "platform/core/Engine.h"
#include "platform/services/IAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpinWheel.h"
#include "platform/ui/Text.h"

namespace {
const char* const kIdle = "SPIN FOR ADS ";
}

void ButtonTimer::start() {
    remainingTime = durationInSeconds;
    if (timerText) timerText->text = kIdle;
    eng::WeakObject self(&gameObject());
    if (button) button->onClick.addListener([self] {
        if (auto* b = self ? self->getComponent<ButtonTimer>() : nullptr) b->Press();
    });
}

void ButtonTimer::Press() {
    eng::IAdverts* ads = engine().service<eng::IAdverts>();
    // With no video ready the press has no effect, and the button and label stay as they are.
    if (!ads || !ads->isRewardedReady()) return;
    eng::WeakObject self(&gameObject());
    ads->showRewarded([self](bool earned) {
        if (auto* b = self ? self->getComponent<ButtonTimer>() : nullptr) b->OnReworded(earned);
    });
}

void ButtonTimer::OnReworded(bool earned) {
    if (!earned) return;
    eng::WeakObject self(&gameObject());
    WheelSpin::begin(button, timerText, animator, wheel, showPubup, [self] {
        if (auto* b = self ? self->getComponent<ButtonTimer>() : nullptr) b->OnButtonClick();
    });
}

// Works as a toggle: a call during a rest ends that rest early instead of starting another.
void ButtonTimer::OnButtonClick() {
    if (timerStarted) StopRest();
    else StartRest();
}

// Does not set remainingTime, but relies on start or the previous StopRest having filled it with
// the full duration.
void ButtonTimer::StartRest() {
    if (button) button->interactable = false;
    timerStarted = true;
}

void ButtonTimer::StopRest() {
    if (button) button->interactable = true;
    timerStarted = false;
    remainingTime = durationInSeconds;
    if (timerText) timerText->text = kIdle;
}

std::string ButtonTimer::RestText(float secondsLeft) {
    // Rounds down and treats negative time as zero. For 90.7 s, whole is 90, giving 90 / 60 = 1
    // and 90 % 60 = 30, shown as "01m 30s".
    const int whole = secondsLeft > 0.0f ? static_cast<int>(std::floor(secondsLeft)) : 0;
    char text[48];
    std::snprintf(text, sizeof text, "SPIN FOR ADS (%02dm %02ds)", whole / 60, whole % 60);
    return text;
}

void ButtonTimer::update() {
    if (!timerStarted) return;
    remainingTime -= engine().time().deltaTime;
    if (timerText) timerText->text = RestText(remainingTime);
    // Tested after the label is written, so on the last frame the idle text replaces the zero
    // countdown.
    if (remainingTime <= 0.0f) StopRest();
}

ENG_REGISTER_COMPONENT(ButtonTimer, eng::componentField("button", &ButtonTimer::button),
                       eng::componentField("timerText", &ButtonTimer::timerText),
                       eng::field("durationInSeconds", &ButtonTimer::durationInSeconds),
                       eng::componentField("animator", &ButtonTimer::animator),
                       eng::componentField("wheel", &ButtonTimer::wheel),
                       eng::componentField("showPubup", &ButtonTimer::showPubup))
