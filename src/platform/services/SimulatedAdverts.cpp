/*
 * Plays adverts as countdowns. A show call sets the kind, the time left and the callback;
 * advance() then counts down, and the advert ends through finish(), whether by time, skip or
 * close(). The kind doubles as the "showing" flag, so one advert can run at a time. Without calls
 * to advance() an advert stays up until it is closed.
 */
#include "platform/services/SimulatedAdverts.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/RequestLog.h"

namespace eng {

namespace {
const char* modeName(SimulatedAdverts::Mode mode) {
    switch (mode) {
    case SimulatedAdverts::Mode::Ready: return "ready";
    case SimulatedAdverts::Mode::None: return "none";
    case SimulatedAdverts::Mode::Skip: return "skip";
    }
    return "?";
}
} // namespace

SimulatedAdverts::SimulatedAdverts(Mode mode, AdvertDurations durations) : mode_(mode), durations_(durations) {}

std::optional<SimulatedAdverts::Mode> SimulatedAdverts::parseMode(std::string_view text) {
    // Compares with the same names the log line prints, so the two spellings cannot drift apart.
    // Case counts: "Ready" is not accepted.
    for (Mode mode : {Mode::Ready, Mode::None, Mode::Skip})
        if (text == modeName(mode)) return mode;
    return std::nullopt;
}

void SimulatedAdverts::initialize() {
    if (initialized_) return;
    initialized_ = true;
    Log::info(std::string("adverts: simulated, videos ") + modeName(mode_));
}

// Not ready while another advert shows; otherwise a second show call would replace the state and
// callback of the first.
bool SimulatedAdverts::isInterstitialReady() const { return mode_ != Mode::None && !isShowing(); }

bool SimulatedAdverts::isRewardedReady() const { return mode_ != Mode::None && !isShowing(); }

void SimulatedAdverts::setPersonalised(bool personalised) {
    personalised_ = personalised;
    if (log_) log_->add({{"request", "consent"}, {"personalised", personalised}});
}

void SimulatedAdverts::note(const char* kind, bool shown) {
    if (log_) log_->add({{"request", kind}, {"shown", shown}, {"personalised", personalised_}});
}

bool SimulatedAdverts::showInterstitial(std::function<void()> onClosed) {
    // Noted before kind_ changes, since readiness turns false once the advert is up. A refused
    // request is noted too, with "shown" false.
    note("interstitial", isInterstitialReady());
    if (!isInterstitialReady()) return false;
    kind_ = Kind::Interstitial;
    remaining_ = durations_.interstitial;
    onClosed_ = std::move(onClosed);
    return true;
}

bool SimulatedAdverts::showRewarded(std::function<void(bool earned)> onFinished) {
    note("rewarded", isRewardedReady());
    if (!isRewardedReady()) return false;
    kind_ = Kind::Rewarded;
    remaining_ = durations_.rewarded;
    untilSkip_ = durations_.skippedAfter;
    onFinished_ = std::move(onFinished);
    return true;
}

void SimulatedAdverts::advance(float dt) {
    if (!isShowing()) return;
    // Held at zero so that a long frame never leaves a negative time for secondsLeft().
    remaining_ = std::max(0.0f, remaining_ - dt);
    if (kind_ == Kind::Rewarded && mode_ == Mode::Skip) {
        untilSkip_ -= dt;
        // Tested before the normal end, so one long step past both limits still earns nothing.
        // With the default durations the video closes after 2 of its 5 seconds.
        if (untilSkip_ <= 0.0f) return finish(false);
    }
    if (remaining_ <= 0.0f) finish(true);
}

void SimulatedAdverts::close() {
    if (isShowing()) finish(false);
}

void SimulatedAdverts::finish(bool ranToEnd) {
    // The state is cleared before the callback, which may well show the next advert.
    const Kind kind = kind_;
    kind_ = Kind::None;
    remaining_ = 0.0f;
    if (kind == Kind::Interstitial) {
        // Moved to a local first: the callback may show another advert, which assigns onClosed_
        // while this one is still running.
        auto callback = std::move(onClosed_);
        onClosed_ = nullptr;
        if (callback) callback();
    } else {
        auto callback = std::move(onFinished_);
        onFinished_ = nullptr;
        // The interstitial branch ignores ranToEnd; only a rewarded video reports whether it was
        // earned.
        if (callback) callback(ranToEnd);
    }
}

} // namespace eng
