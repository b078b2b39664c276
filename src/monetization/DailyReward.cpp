/*
 * Offers a free wheel spin whenever rewardInterval has passed since the last claim. Refresh runs
 * every frame and picks one of three looks for the button: spinning, due, or waiting with a
 * countdown. Press sets spinning_ and hands the spin to WheelSpin; ClaimReward, reached through
 * the callback, clears the flag and saves the new date.
 */
#include "monetization/DailyReward.h"

#include <cstdio>

#include "monetization/ShowPubup.h"
#include "monetization/WheelSpin.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentField.h"
#include "platform/core/Engine.h"
#include "platform/services/DateText.h"
#include "platform/services/IApplication.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpinWheel.h"
#include "platform/ui/Text.h"

using namespace std::chrono;

void DailyReward::start() {
    eng::WeakObject self(&gameObject());
    if (Button) Button->onClick.addListener([self] {
        if (auto* d = self ? self->getComponent<DailyReward>() : nullptr) d->Press();
    });
    // Cleared first, so with no preference service or no stored text the reward counts as due at
    // once.
    lastRewardDate.reset();
    if (eng::IPreferences* prefs = engine().service<eng::IPreferences>()) {
        const std::string stored = prefs->getString(rewardKey, "");
        if (!stored.empty()) lastRewardDate = eng::DateText::parse(stored);  // another form: never
    }
    Refresh();
}

// Due, the countdown and the claim all take their time from here, so they agree on one clock. The
// system clock steps in when there is no application service.
DailyReward::Clock::time_point DailyReward::now() const {
    const eng::IApplication* app = engine().service<eng::IApplication>();
    return app ? app->now() : Clock::now();
}

bool DailyReward::Due(Clock::time_point at) const {
    // The interval is turned from float seconds into clock ticks before it is added. With the
    // default 86400 s the spin is due exactly 24 hours after the claim, that instant included.
    return !lastRewardDate || at >= *lastRewardDate + duration_cast<Clock::duration>(duration<double>(rewardInterval));
}

std::string DailyReward::WaitText(long long secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char text[64];
    // For 3661 seconds: 3661 / 3600 = 1 hour, 61 % 60 = 1 minute and 3661 % 60 = 1 second, shown
    // as "01h 01m 01s".
    std::snprintf(text, sizeof text, "SPEEN FREE (%02lldh %02lldm %02llds) ", secondsLeft / 3600, secondsLeft / 60 % 60,
                  secondsLeft % 60);
    return text;
}

void DailyReward::Refresh() {
    // Must come before the Due test: the date does not change until the claim, so Due would still
    // hold and switch the button back on in mid-spin.
    if (spinning_) {
        if (Button) Button->interactable = false;
        if (Text) Text->text = "Spinning";
        return;
    }
    const Clock::time_point at = now();
    if (Due(at)) {
        if (Text) Text->text = "SPEEN FREE";
        if (Button) Button->interactable = true;
        return;
    }
    // lastRewardDate holds a value here, because Due returns true for an empty one.
    const auto dueAt = *lastRewardDate + duration_cast<Clock::duration>(duration<double>(rewardInterval));
    if (Text) Text->text = WaitText(duration_cast<seconds>(dueAt - at).count());
    if (Button) Button->interactable = false;
}

void DailyReward::Press() {
    spinning_ = true;
    eng::WeakObject self(&gameObject());
    WheelSpin::begin(Button, Text, animator, wheel, showPubup, [self] {
        if (auto* d = self ? self->getComponent<DailyReward>() : nullptr) d->ClaimReward();
    });
}

void DailyReward::ClaimReward() {
    spinning_ = false;
    const Clock::time_point at = now();
    // Due can turn false during a spin if the clock is set back. The old date then stays, and the
    // next update redraws the button.
    if (!Due(at)) return;
    lastRewardDate = at;
    if (eng::IPreferences* prefs = engine().service<eng::IPreferences>()) {
        prefs->setString(rewardKey, eng::DateText::format(at));
        prefs->flush();
    }
    Refresh();
}

ENG_REGISTER_COMPONENT(DailyReward, eng::componentField("Button", &DailyReward::Button),
                       eng::componentField("Text", &DailyReward::Text),
                       eng::componentField("animator", &DailyReward::animator),
                       eng::componentField("wheel", &DailyReward::wheel),
                       eng::componentField("showPubup", &DailyReward::showPubup),
                       eng::field("rewardKey", &DailyReward::rewardKey),
                       eng::field("rewardInterval", &DailyReward::rewardInterval))
