/*
 * Ties names to variables defined elsewhere through pairs of closures: each add overload wraps a
 * raw pointer in a getter that makes JSON and a setter that checks the JSON before it writes. dump
 * and set then work by name, without knowing the type. The pointers are not owned, so a variable
 * must outlive its entry.
 */
#include "platform/core/StaticRegistry.h"

#include <nlohmann/json.hpp>

#include "platform/core/FloatText.h"
#include "platform/core/JsonRead.h"

namespace eng {

using nlohmann::json;

StaticRegistry& StaticRegistry::instance() {
    // Built on first use, so static initialisers of other source files can register whatever order
    // they run in.
    static StaticRegistry registry;
    return registry;
}

void StaticRegistry::addEntry(const std::string& group, const std::string& name, Entry entry) {
    entry.group = group;
    // Names are shared by all groups. Adding a name again replaces its entry, group included, but
    // keeps its first place in the order.
    if (entries_.find(name) == entries_.end()) order_.push_back(name);
    entries_[name] = std::move(entry);
}

void StaticRegistry::add(const std::string& group, const std::string& name, bool* v) {
    addEntry(group, name, {group, [v] { return json(*v); }, [v](const json& j) {
                               if (j.is_boolean()) { *v = j.get<bool>(); return true; }
                               // Whole numbers are taken as well: 0 gives false, 1 gives true. A
                               // text or a fraction is refused.
                               if (j.is_number_integer()) { *v = j.get<int>() != 0; return true; }
                               return false;
                           }});
}

void StaticRegistry::add(const std::string& group, const std::string& name, int* v) {
    addEntry(group, name, {group, [v] { return json(*v); }, [v](const json& j) {
                               auto n = JsonRead::wholeInt(j);
                               if (!n) return false;
                               *v = *n;
                               return true;
                           }});
}

void StaticRegistry::add(const std::string& group, const std::string& name, float* v) {
    // JSON holds doubles, and 0.1f widened as it is would print as 0.10000000149011612, hence the
    // detour through shortestDouble.
    addEntry(group, name, {group, [v] { return json(shortestDouble(*v)); }, [v](const json& j) {
                               auto n = JsonRead::finiteFloat(j);
                               if (!n) return false;
                               *v = *n;
                               return true;
                           }});
}

void StaticRegistry::add(const std::string& group, const std::string& name, std::string* v) {
    addEntry(group, name, {group, [v] { return json(*v); }, [v](const json& j) {
                               if (!j.is_string()) return false;
                               *v = j.get<std::string>();
                               return true;
                           }});
}

void StaticRegistry::add(const std::string& group, const std::string& name, glm::vec3* v) {
    addEntry(group, name, {group, [v] { return json::array({shortestDouble(v->x), shortestDouble(v->y), shortestDouble(v->z)}); }, [v](const json& j) {
                               if (!j.is_array() || j.size() != 3) return false;
                               // All three elements are checked before the write, so a bad last
                               // one cannot leave the vector half changed.
                               for (const auto& e : j)
                                   if (!JsonRead::finiteFloat(e)) return false;
                               *v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
                               return true;
                           }});
}

void StaticRegistry::addReset(std::function<void()> reset) { resets_.push_back(std::move(reset)); }

void StaticRegistry::resetAll() const {
    // Runs the added calls in the order they came. A static that no such call covers keeps its
    // current value.
    for (const auto& reset : resets_) reset();
}

// A group without entries gives an empty object, not an error.
json StaticRegistry::dump(const std::string& group) const {
    json out = json::object();
    for (const auto& name : order_) {
        const Entry& e = entries_.at(name);
        if (e.group == group) out[name] = e.get();
    }
    return out;
}

bool StaticRegistry::set(const std::string& name, const json& value, std::string& error) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        error = "unknown static '" + name + "'";
        return false;
    }
    // put both tests and writes; when it refuses, the variable keeps its old value. error is
    // touched only on failure.
    if (!it->second.put(value)) {
        error = "value " + value.dump() + " does not fit static '" + name + "'";
        return false;
    }
    return true;
}

} // namespace eng
