#include "platform/services/AdvertsClock.h"

#include "platform/core/Engine.h"
#include "platform/services/SimulatedAdverts.h"

namespace eng {

void AdvertsClock::lateUpdate(float /*scaledDt*/) { adverts_.advance(engine_.time().unscaledDeltaTime); }

} // namespace eng
