#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/services/IAdverts.h"

namespace eng {

/// How long the simulated videos last, in seconds.
struct AdvertDurations {
    float interstitial = 3.0f;  ///< until an interstitial closes by itself
    float rewarded = 5.0f;      ///< length of a rewarded video
    float skippedAfter = 2.0f;  ///< in Skip mode, when the rewarded video is closed (before its end)
};

/// Adverts without a network: a video is a countdown that the panel shows.
/// Modes: Ready (both kinds ready; an interstitial closes after its time or on `close()`,
/// a rewarded video earns its reward when it runs to the end), None (nothing is ever ready),
/// Skip (both ready, but a rewarded video is closed before its end: no reward).
class RequestLog;

class SimulatedAdverts final : public IAdverts {
public:
    enum class Mode { Ready, None, Skip };
    explicit SimulatedAdverts(Mode mode, AdvertDurations durations = {});

    /// "ready", "none" or "skip"; empty for anything else.
    static std::optional<Mode> parseMode(std::string_view text);

    void initialize() override;
    void setPersonalised(bool personalised) override;
    bool personalised() const override { return personalised_; }
    bool isInterstitialReady() const override;
    bool showInterstitial(std::function<void()> onClosed) override;
    bool isRewardedReady() const override;
    bool showRewarded(std::function<void(bool earned)> onFinished) override;

    bool isShowing() const override { return kind_ != Kind::None; }
    Kind showingKind() const override { return kind_; }
    float secondsLeft() const override { return remaining_; }
    void close() override;

    /// Runs the advert on screen for `dt` real seconds (called every frame, whatever the time scale).
    void advance(float dt);

    Mode mode() const { return mode_; }
    /// Where the requests and the consent are noted (null: nowhere).
    void setRequestLog(RequestLog* log) { log_ = log; }
    bool initialized() const { return initialized_; }

private:
    Mode mode_;
    AdvertDurations durations_;
    bool initialized_ = false;
    bool personalised_ = true;
    RequestLog* log_ = nullptr;
    Kind kind_ = Kind::None;
    float remaining_ = 0.0f;
    float untilSkip_ = 0.0f;
    std::function<void()> onClosed_;
    std::function<void(bool)> onFinished_;

    void finish(bool earned);
    void note(const char* kind, bool shown);
};

} // namespace eng
