#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng::ui {
class Image;
class Text;
} // namespace eng::ui

/// The chapter's clock: from the start of the game it counts the play time down on the clock
/// label; when the time is up a panel offers, for 5 s, a rewarded video that gives the whole time
/// again. If the offer runs out or the video is not watched to its end, the game is over: the
/// blood overlay shows, an interstitial plays when one is ready, and the chapter loads afresh.
class TimerManager : public eng::Component {
public:
    static TimerManager* instance;

    eng::GameObject* gametimePanel = nullptr;   ///< scene
    eng::ui::Text* remainingTime = nullptr;     ///< scene: the clock label
    float countdownMinutes = 60.0f;             ///< scene may change it
    float countdownSeconds = 0.0f;
    bool ShowGameTimePanal = false;
    bool GameSatrted = false;
    eng::ui::Image* fillImage = nullptr;        ///< scene: the panel's bar
    float totalTime = 5.0f;
    float RemainingTime = 0.0f;

    void awake() override;
    void update() override;
    void onDestroy() override;

    void StartTheGAME();
    void SaveMe();
    void OnReworded(bool earned, const std::string& text);
    void GameOver();
    void OnCloseInter();

    /// The clock label's text for a number of whole seconds left: "60:00", "00:59".
    static std::string ClockText(int secondsLeft);

private:
    bool gameOverDone_ = false;  // one time-out reloads once

    void PanelStep(float dt);
    void ClockStep(float dt);
    void SetFill(float amount);
    void ShowPanel(bool shown);
};
