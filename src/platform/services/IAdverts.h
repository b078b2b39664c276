#pragma once

#include <functional>

namespace eng {

/// Full-screen (interstitial) and rewarded video adverts. Callbacks arrive on the main thread,
/// during a later frame or from `close()`.
class IAdverts {
public:
    enum class Kind { None, Interstitial, Rewarded };

    virtual ~IAdverts() = default;

    /// Starts the service; the game calls it once, before any other request.
    virtual void initialize() = 0;

    /// The player's privacy answer: personalised adverts only with consent (true until told).
    virtual void setPersonalised(bool personalised) = 0;
    virtual bool personalised() const = 0;

    /// True when an interstitial can be shown now.
    virtual bool isInterstitialReady() const = 0;
    /// Shows an interstitial; `onClosed` runs when it goes away. False (and no callback) when
    /// none is ready.
    virtual bool showInterstitial(std::function<void()> onClosed) = 0;

    /// True when a rewarded video can be shown now.
    virtual bool isRewardedReady() const = 0;
    /// Shows a rewarded video; `onFinished` runs when it goes away, with true when the reward
    /// was earned (the video ran to its end). False (and no callback) when none is ready.
    virtual bool showRewarded(std::function<void(bool earned)> onFinished) = 0;

    // What the advert panel draws: on the desktop the game shows the video itself.

    /// True while an advert covers the screen.
    virtual bool isShowing() const = 0;
    /// The kind of the advert on screen (None when nothing shows).
    virtual Kind showingKind() const = 0;
    /// Seconds until the advert on screen ends by itself.
    virtual float secondsLeft() const = 0;
    /// The player closes the advert on screen: an interstitial closes, a rewarded video that
    /// has not reached its end gives no reward.
    virtual void close() = 0;
};

} // namespace eng
