/*
 * Drives the play clock and the offer panel that follows it. After StartTheGAME, update runs
 * ClockStep or PanelStep depending on ShowGameTimePanal: the first counts countdownSeconds up to
 * the limit and opens the panel, the second drains RemainingTime and the bar. An earned video
 * returns to a full clock through OnReworded; an expired panel or an unearned video leads to
 * GameOver and a reload of the current scene.
 */
#include "monetization/TimerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/services/IAdverts.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/core/ComponentField.h"
#include "state/VariblesGlobal.h"

TimerManager* TimerManager::instance = nullptr;

namespace {

// Halves go to the even neighbour: 0.5 s left reads 0 and opens the panel.
int roundHalfToEven(float seconds) {
    float whole = std::floor(seconds);
    float fraction = seconds - whole;
    int n = static_cast<int>(whole);
    // 1.5 has the odd whole part 1 and goes up to 2, 2.5 stays at 2, and 2.6 goes up to 3.
    if (fraction > 0.5f || (fraction == 0.5f && n % 2 != 0)) ++n;
    return n;
}

} // namespace

void TimerManager::awake() {
    instance = this;
    if (remainingTime) remainingTime->setEnabled(false);
}

void TimerManager::onDestroy() {
    // Clears the pointer only if it still refers to this object, so a manager that awoke later
    // keeps its place.
    if (instance == this) instance = nullptr;
}

void TimerManager::StartTheGAME() {
    if (remainingTime) remainingTime->setEnabled(true);
    GameSatrted = true;
}

void TimerManager::update() {
    float dt = engine().time().deltaTime;
    if (ShowGameTimePanal) PanelStep(dt);
    if (GameSatrted && !ShowGameTimePanal) ClockStep(dt);
}

void TimerManager::PanelStep(float dt) {
    RemainingTime -= dt;
    // The bar shows the share of time left: with a totalTime of 5 and 2 s left it is 0.4 full.
    SetFill(RemainingTime / totalTime);
    if (RemainingTime <= 0.0f) GameOver();
}

void TimerManager::ClockStep(float dt) {
    ShowPanel(false);
    if (remainingTime) remainingTime->setEnabled(true);
    countdownSeconds += dt;
    // The time left is worked out afresh from the total on each frame. With 60 minutes and 30.2 s
    // played, 3600 - 30.2 = 3569.8 rounds to 3570, shown as "59:30".
    int secondsLeft = roundHalfToEven(countdownMinutes * 60.0f - countdownSeconds);
    if (remainingTime) remainingTime->text = ClockText(secondsLeft);
    if (secondsLeft <= 0) {
        ShowGameTimePanal = true;
        // Refilled at each opening, so a later offer also lasts the full totalTime.
        RemainingTime = totalTime;
        SetFill(1.0f);
        ShowPanel(true);
    }
}

std::string TimerManager::ClockText(int secondsLeft) {
    // Negative time reads as "00:00". Minutes do not roll over into hours, so 4500 seconds read
    // "75:00".
    secondsLeft = std::max(secondsLeft, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", secondsLeft / 60, secondsLeft % 60);
    return text;
}

void TimerManager::SaveMe() {
    ShowGameTimePanal = false;
    eng::IAdverts* ads = engine().service<eng::IAdverts>();
    if (!ads || !ads->isRewardedReady()) return;
    eng::WeakObject self(&gameObject());
    ads->showRewarded([self](bool earned) {
        if (auto* timer = self ? self->getComponent<TimerManager>() : nullptr) timer->OnReworded(earned, "");
    });
}

void TimerManager::OnReworded(bool earned, const std::string& /*text*/) {
    if (!earned) {
        GameOver();
        return;
    }
    ShowPanel(false);
    ShowGameTimePanal = false;
    SetFill(1.0f);
    // Setting the played time to zero is enough to give back the whole countdown, because
    // ClockStep derives the time left from it.
    countdownSeconds = 0.0f;
}

void TimerManager::GameOver() {
    // PanelStep calls this on every frame while RemainingTime is at or below zero, so the flag
    // keeps a second interstitial or reload from starting.
    if (gameOverDone_) return;
    gameOverDone_ = true;
    VariblesGlobal::tCanvasBlood = 1;
    eng::IAdverts* ads = engine().service<eng::IAdverts>();
    if (ads && ads->isInterstitialReady()) {
        eng::WeakObject self(&gameObject());
        ads->showInterstitial([self] {
            if (auto* timer = self ? self->getComponent<TimerManager>() : nullptr) timer->OnCloseInter();
        });
        return;
    }
    // With no interstitial ready, the step that would follow its closing runs at once.
    OnCloseInter();
}

// Reloads the current scene by its build index, or by its name when that index is negative.
void TimerManager::OnCloseInter() {
    eng::Scene& scene = engine().scene();
    if (scene.buildIndex() >= 0) engine().loadScene(scene.buildIndex());
    else engine().loadScene(scene.name());
}

void TimerManager::SetFill(float amount) {
    if (fillImage) fillImage->fillAmount = amount;
}

void TimerManager::ShowPanel(bool shown) {
    if (gametimePanel) gametimePanel->setActive(shown);
}

ENG_REGISTER_COMPONENT(TimerManager, eng::field("gametimePanel", &TimerManager::gametimePanel),
                       eng::componentField("remainingTime", &TimerManager::remainingTime),
                       eng::field("countdownMinutes", &TimerManager::countdownMinutes),
                       eng::componentField("fillImage", &TimerManager::fillImage),
                       eng::field("totalTime", &TimerManager::totalTime))
ENG_REGISTER_ACTION(TimerManager, SaveMe)
