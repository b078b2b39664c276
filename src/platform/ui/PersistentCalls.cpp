/*
 * Reads the binding lists of a scene and runs them when a widget fires. Reading checks the whole
 * list first, stores it, then queues one reference per entry whose callback fills in the target
 * later. Until that callback has run, an entry knows its target only by name, and invoking it just
 * logs that the target is gone. Operations are looked up at call time by the type name of the
 * target's components.
 */
#include "platform/ui/PersistentCalls.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/ui/ActionRegistry.h"

namespace eng::ui {

std::string PersistentCalls::read(const std::string& field, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) return "expected a list of {\"target\": ..., \"call\": ...}, got " + j.dump();
    std::vector<Call> calls;
    for (const auto& e : j) {
        if (!e.is_object() || !e.contains("target") || !e["target"].is_string() || !e.contains("call") ||
            !e["call"].is_string())
            return "each entry needs \"target\" and \"call\" strings, got " + e.dump();
        if (e.contains("component") && !e["component"].is_string()) return "\"component\" must be a string";
        Call c;
        c.targetName = e["target"].get<std::string>();
        c.call = e["call"].get<std::string>();
        c.component = e.value("component", std::string());
        c.argument = e.value("argument", nlohmann::json());
        calls.push_back(std::move(c));
    }
    // Reached only when every entry has passed, so an error leaves the former list as it was.
    calls_ = std::move(calls);
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const std::string name = calls_[i].targetName;
        // Captures an index and the name instead of a pointer to the entry: a later read may
        // replace the list, and the two checks then drop the stale callback. It also captures
        // `this`, so the list must stay at its address until the callback has run.
        ctx.references.push_back({field, {name}, [this, i, name](const std::vector<GameObject*>& objects) {
                                      if (i < calls_.size() && calls_[i].targetName == name && !objects.empty())
                                          calls_[i].target = objects.front();
                                  }});
    }
    return {};
}

void PersistentCalls::invoke(const std::string& owner) const {
    for (const Call& c : calls_) {
        GameObject* target = c.target.get();
        if (!target) {
            Log::warning(owner + ": '" + c.targetName + "' for " + c.call + " is gone");
            continue;
        }
        bool done = false;
        for (const auto& component : target->components()) {
            // The first component that knows the operation takes the call, and the rest are not
            // tried, even if it returns an error. An empty component name lets all types compete.
            if (!c.component.empty() && component->typeName() != c.component) continue;
            const auto* action = ActionRegistry::instance().find(component->typeName(), c.call);
            if (!action) continue;
            if (auto err = (*action)(*component, c.argument); !err.empty())
                Log::warning(owner + ": " + c.call + " on '" + c.targetName + "': " + err);
            done = true;
            break;
        }
        if (!done) Log::warning(owner + ": '" + c.targetName + "' has no operation " + c.call);
    }
}

} // namespace eng::ui
