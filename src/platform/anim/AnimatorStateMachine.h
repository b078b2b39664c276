#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace eng {

/// The running state of one animator: which state it is in and for how long.
class AnimatorStateMachine {
public:
    /// Starts in the controller's default state.
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    /// Moves time on by dt, then takes the first transition, in the controller's order, that
    /// leaves the current state (or any state, for one without "from", unless it leads to the
    /// current state) and whose conditions hold; the triggers it tests are cleared. At most one
    /// transition a step. Returns it, or null.
    const AnimatorTransition* step(float dt, AnimatorParameters& parameters);

    const AnimatorState& current() const { return controller_->states()[static_cast<std::size_t>(state_)]; }
    /// Seconds since the current state was entered.
    float timeInState() const { return time_; }
    const AnimatorController& controller() const { return *controller_; }

private:
    std::shared_ptr<const AnimatorController> controller_;
    int state_;
    float time_ = 0.0f;
};

} // namespace eng
