/*
 * Holds a state index and the time spent there; step() advances both by the controller's rules.
 */
#include "platform/anim/AnimatorStateMachine.h"

#include <algorithm>

namespace eng {

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), state_(controller_->defaultState()) {}

const AnimatorTransition* AnimatorStateMachine::step(float dt, AnimatorParameters& parameters) {
    time_ += dt;
    const std::string& here = current().name;
    for (const AnimatorTransition& t : controller_->transitions()) {
        if (t.from ? *t.from != here : t.to == here) continue;
        if (t.after && time_ < *t.after) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return c.holds(parameters); }))
            continue;
        // Triggers are cleared only once all conditions hold, so one that fails to cause a
        // transition stays set for a later step.
        for (const auto& c : t.conditions)
            if (parameters.typeOf(c.parameter) == ParameterType::Trigger) parameters.resetTrigger(c.parameter);
        state_ = controller_->stateIndex(t.to);
        time_ = 0.0f;
        return &t;
    }
    return nullptr;
}

} // namespace eng
