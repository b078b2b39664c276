#pragma once

#include <chrono>
#include <optional>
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

/// The free spin, once a day: due `rewardInterval` after the last claimed spin (counted from
/// the claim, not the spin), by the clock of the application service. The claim is stored
/// under `rewardKey` as an ISO 8601 local time with its offset, the same in every locale.
class DailyReward : public eng::Component {
public:
    using Clock = std::chrono::system_clock;

    eng::ui::Button* Button = nullptr;     ///< scene
    eng::ui::Text* Text = nullptr;         ///< scene
    eng::Animator* animator = nullptr;     ///< scene: trigger "spin"
    eng::ui::SpinWheel* wheel = nullptr;   ///< scene
    ShowPubup* showPubup = nullptr;        ///< scene
    std::string rewardKey = "LastRewardDate";
    float rewardInterval = 24.0f * 3600.0f;  ///< seconds
    std::optional<Clock::time_point> lastRewardDate;  ///< empty: never

    void start() override;
    void update() override { Refresh(); }

    void ClaimReward();
    /// The label for a wait of whole seconds: "SPEEN FREE (23h 59m 59s) ".
    static std::string WaitText(long long secondsLeft);

private:
    bool spinning_ = false;  // from the press until the claim

    void Press();
    void Refresh();
    Clock::time_point now() const;
    bool Due(Clock::time_point at) const;
};
