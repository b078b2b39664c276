#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <type_traits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"

namespace eng::ui {

/// Operations of registered components that scene files can bind to widget events
/// ({"target": "IcoDropDown", "call": "ClickIco"}), with an optional fixed argument.
class ActionRegistry {
public:
    /// Runs the operation on a component; returns an error text for a bad argument, else "".
    using Action = std::function<std::string(Component&, const nlohmann::json& argument)>;

    static ActionRegistry& instance();
    /// `type` is the component's registered name.
    void add(const std::string& type, const std::string& name, Action action);
    const Action* find(const std::string& type, const std::string& name) const;

private:
    std::map<std::pair<std::string, std::string>, Action> actions_;
};

/// Registers a method without arguments, or with one bool, int, float or string argument.
template <class T, class... Arg>
struct ActionRegistrar {
    ActionRegistrar(const char* type, const char* name, void (T::*method)(Arg...)) {
        ActionRegistry::instance().add(type, name, [method](Component& c, const nlohmann::json& argument) {
            T& self = dynamic_cast<T&>(c);
            if constexpr (sizeof...(Arg) == 0) {
                (self.*method)();
                return std::string();
            } else {
                std::decay_t<std::tuple_element_t<0, std::tuple<Arg...>>> value{};
                if (auto err = eng::detail::readValue(argument, value); !err.empty()) return err;
                (self.*method)(value);
                return std::string();
            }
        });
    }
};

} // namespace eng::ui

/// Lets scene files bind widget events to a method: ENG_REGISTER_ACTION(IcoDropDown, ClickIco)
#define ENG_REGISTER_ACTION(Type, Method)                                                      \
    namespace {                                                                                \
    const ::eng::ui::ActionRegistrar actionRegistrar_##Type##_##Method(#Type, #Method, &Type::Method); \
    }
