#pragma once

#include <functional>
#include <vector>

namespace eng {

/// A list of steps with waits between them, stepped by the engine between frames
/// (the scripts' "wait one second, then ...").
///
///     startSequence(Sequence().then([&] { open(); }).wait(1).then([&] { close(); }));
class Sequence {
public:
    /// Adds a step that runs an action.
    Sequence& then(std::function<void()> action);
    /// Adds a wait of scaled seconds.
    Sequence& wait(float seconds);
    /// Adds a wait until a condition holds (checked once a frame).
    Sequence& waitUntil(std::function<bool()> condition);

private:
    friend class Engine;
    struct Step {
        std::function<void()> action;
        float wait = 0.0f;
        std::function<bool()> until;
    };
    std::vector<Step> steps_;
};

} // namespace eng
