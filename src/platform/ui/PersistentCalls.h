#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace eng::ui {

/// Widget event bindings written in a scene file: a list of
/// {"target": object name or path, "call": operation, "component": type (optional),
///  "argument": value (optional)}. The operations are those of ActionRegistry.
class PersistentCalls {
public:
    struct Call {
        WeakObject target;
        std::string targetName;
        std::string component;
        std::string call;
        nlohmann::json argument;
    };

    /// Runs every call in order. A missing target or operation gives one log line and is skipped.
    void invoke(const std::string& owner) const;
    bool empty() const { return calls_.empty(); }
    const std::vector<Call>& calls() const { return calls_; }

    /// The scene field that fills a widget's list (targets are resolved once the scene exists).
    template <class C>
    static FieldInfo field(const std::string& name, PersistentCalls C::*member) {
        return {name, "list of {target, call}", [name, member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                    return (dynamic_cast<C&>(c).*member).read(name, j, ctx);
                }};
    }

private:
    std::vector<Call> calls_;

    std::string read(const std::string& field, const nlohmann::json& j, FieldContext& ctx);
};

} // namespace eng::ui
