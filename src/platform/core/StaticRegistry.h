#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace eng {

/// Names the game's shared statics so that scenario runs can dump and set them,
/// and keeps the calls that put them back to their program-start values.
///
/// The game registers each static once (usually from a static initialiser next to
/// its definition) under a group: "state" for the shared game state, "texts" for
/// the localized text table.
class StaticRegistry {
public:
    static StaticRegistry& instance();

    void add(const std::string& group, const std::string& name, bool* value);
    void add(const std::string& group, const std::string& name, int* value);
    void add(const std::string& group, const std::string& name, float* value);
    void add(const std::string& group, const std::string& name, std::string* value);
    void add(const std::string& group, const std::string& name, glm::vec3* value);

    /// Adds a call that restores some statics to their program-start values.
    void addReset(std::function<void()> reset);
    /// Restores every registered static to its program-start value (for tests).
    void resetAll() const;

    /// Whether a static of that name is registered.
    bool has(const std::string& name) const { return entries_.count(name) != 0; }
    /// All statics of a group as one JSON object, by name.
    nlohmann::json dump(const std::string& group) const;
    /// Sets a static by name from JSON; false with a reason when the name is unknown
    /// or the value's type does not fit.
    bool set(const std::string& name, const nlohmann::json& value, std::string& error) const;

private:
    struct Entry {
        std::string group;
        std::function<nlohmann::json()> get;
        std::function<bool(const nlohmann::json&)> put;
    };
    std::map<std::string, Entry> entries_;
    std::vector<std::string> order_;
    std::vector<std::function<void()>> resets_;

    void addEntry(const std::string& group, const std::string& name, Entry entry);
};

} // namespace eng
