/*
 * Stores each parameter as a kind and an int, so the three kinds share one map. The setters go
 * through set(), which checks the kind; the typed getters check it and then read value().
 */
#include "platform/anim/AnimatorParameters.h"

namespace eng {

void AnimatorParameters::declare(const std::string& name, ParameterType type, int value) {
    // Declaring a name again replaces both its kind and its value.
    parameters_[name] = {type, value};
}

std::optional<ParameterType> AnimatorParameters::typeOf(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second.type;
}

bool AnimatorParameters::set(const std::string& name, ParameterType type, int value) {
    auto it = parameters_.find(name);
    // The kind must match exactly: setBool on a trigger returns false and leaves it alone.
    if (it == parameters_.end() || it->second.type != type) return false;
    it->second.value = value;
    return true;
}

bool AnimatorParameters::setBool(const std::string& name, bool value) { return set(name, ParameterType::Bool, value ? 1 : 0); }
// An unknown name has an empty type, which equals no kind, so the answer is false.
bool AnimatorParameters::getBool(const std::string& name) const { return typeOf(name) == ParameterType::Bool && value(name) != 0; }
bool AnimatorParameters::setInteger(const std::string& name, int value) { return set(name, ParameterType::Int, value); }
int AnimatorParameters::getInteger(const std::string& name) const { return typeOf(name) == ParameterType::Int ? value(name) : 0; }
bool AnimatorParameters::setTrigger(const std::string& name) { return set(name, ParameterType::Trigger, 1); }
bool AnimatorParameters::resetTrigger(const std::string& name) { return set(name, ParameterType::Trigger, 0); }
bool AnimatorParameters::isTriggerSet(const std::string& name) const {
    return typeOf(name) == ParameterType::Trigger && value(name) != 0;
}

int AnimatorParameters::value(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second.value;
}

} // namespace eng
