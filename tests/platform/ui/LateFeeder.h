#pragma once

#include <functional>

#include "platform/core/Subsystem.h"
#include "platform/core/VirtualInput.h"

namespace test {

/// Feeds the input during the frame, after the interface has read it, as the scenario
/// runner does.
class LateFeeder : public eng::Subsystem {
public:
    explicit LateFeeder(eng::VirtualInput& input) : input_(input) {}

    /// Runs once, in the next frame.
    std::function<void(eng::VirtualInput&)> feed;

    void input(eng::Engine&) override {
        if (!feed) return;
        auto once = std::move(feed);
        feed = nullptr;
        once(input_);
    }

private:
    eng::VirtualInput& input_;
};

} // namespace test
