/*
 * Polls the web requests in each late update.
 */
#include "platform/services/WebRequestPump.h"

#include "platform/services/IWebRequests.h"

namespace eng {

void WebRequestPump::lateUpdate(float) { requests_.poll(); }

} // namespace eng
