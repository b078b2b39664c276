#include "platform/services/AdvertsClock.h"

#include "platform/core/Engine.h"
#include "platform/services/SimulatedAdverts.h"

namespace eng {

void AdvertsClock::input(Engine&) { followAdvert(); }

void AdvertsClock::lateUpdate(float /*scaledDt*/) {
    adverts_.advance(engine_.time().unscaledDeltaTime);
    followAdvert();
}

void AdvertsClock::followAdvert() {
    Time& time = engine_.time();
    if (adverts_.isShowing() && !paused_) {
        paused_ = true;
        scaleBefore_ = time.timeScale;
        time.timeScale = 0.0f;
    } else if (!adverts_.isShowing() && paused_) {
        paused_ = false;
        // A script that set its own scale meanwhile (a menu that unpauses) keeps it.
        if (time.timeScale == 0.0f) time.timeScale = scaleBefore_;
    }
}

} // namespace eng
