#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/PartMotion.h"

namespace eng {

/// One test of a transition: a bool or trigger that is set ("walk") or clear ("!walk"), or
/// an int compared with a number ("Action == 2", also !=, > and <).
struct AnimatorCondition {
    enum class Test { Set, Clear, Equal, NotEqual, Greater, Less };
    std::string parameter;
    Test test = Test::Set;
    int value = 0;
    bool holds(const AnimatorParameters& parameters) const;
};

/// A way from one state (or from any other state) to another: when all its conditions hold
/// and, if it has `after`, once the state has run that many seconds.
struct AnimatorTransition {
    std::optional<std::string> from;  ///< none: from any state but the target itself
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> after;
    float blend = 0.0f;  ///< seconds over which the new pose takes over
};

/// A state: the motion of each part it moves; parts it does not name go back to rest.
struct AnimatorState {
    std::string name;
    float period = 0.0f;  ///< length of one swing, 0 for a still pose
    std::map<std::string, PartMotion> parts;
};

/// An animation controller read from a scene: parameters with their starting values, states
/// with a pose each, and the transitions between them, checked in their listed order.
///
/// Scene form: {"parameters": {"walk": false, "Action": 0, "spin": "trigger"},
/// "default": "idle", "blend": 0.25,
/// "states": {"idle": {"pose": {"Body/ArmL": {"position": [x,y,z], "rotation": [x,y,z], "scale": [x,y,z]}}},
///            "walk": {"swing": {"period": 0.9, "parts": {"Body/LegL": {"rotation": [35,0,0], "phase": 0.5}}}}},
/// "transitions": [{"from": "idle", "to": "walk", "when": ["walk", "Action == 2"], "after": 1.5, "blend": 0.1}]}
/// A transition without "from" leaves any state; "blend" defaults to the controller's.
class AnimatorController {
public:
    /// Reads a controller; nullopt with the reason in `error`.
    static std::optional<AnimatorController> parse(const nlohmann::json& j, std::string& error);

    /// The parameters as a new animator starts with them.
    const AnimatorParameters& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    /// The index of a state, or -1.
    int stateIndex(const std::string& name) const;
    int defaultState() const { return default_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    /// Every part path that some state moves.
    std::vector<std::string> parts() const;

private:
    AnimatorParameters parameters_;
    std::vector<AnimatorState> states_;
    int default_ = 0;
    std::vector<AnimatorTransition> transitions_;
};

} // namespace eng
