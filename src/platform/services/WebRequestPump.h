#pragma once

#include "platform/core/Subsystem.h"

namespace eng {

class IWebRequests;

/// Moves the web requests on once a frame, so that their completions arrive on the main thread.
class WebRequestPump final : public Subsystem {
public:
    explicit WebRequestPump(IWebRequests& requests) : requests_(requests) {}
    void lateUpdate(float dt) override;

private:
    IWebRequests& requests_;
};

} // namespace eng
