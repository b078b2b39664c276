#pragma once

#include <map>
#include <optional>
#include <string>

namespace eng {

/// The kinds of controller parameter.
enum class ParameterType { Bool, Int, Trigger };

/// The named parameters of an animation controller: bools, ints and triggers (a trigger is a
/// bool that the transition using it clears). Setting a name that was not declared, or with
/// the wrong kind, changes nothing and returns false.
class AnimatorParameters {
public:
    void declare(const std::string& name, ParameterType type, int value = 0);
    std::optional<ParameterType> typeOf(const std::string& name) const;

    bool setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    bool setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    bool setTrigger(const std::string& name);
    bool resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;

    /// Any parameter as a number (bools and triggers as 0 or 1); 0 for an unknown name.
    int value(const std::string& name) const;

private:
    struct Parameter {
        ParameterType type;
        int value;
    };
    std::map<std::string, Parameter> parameters_;
    bool set(const std::string& name, ParameterType type, int value);
};

} // namespace eng
