/*
 * Turns a scene's JSON into bake settings by matching each key against a table of targets and
 * ranges, and derives the cell sizes that are left at 0.
 */
#include "platform/nav/NavSettings.h"

#include <nlohmann/json.hpp>

namespace eng {

// The default radius of 0.4 gives a cell of 0.2, and from that a cell height of 0.1.
float NavSettings::effectiveCellSize() const { return cellSize > 0.0f ? cellSize : agentRadius * 0.5f; }

float NavSettings::effectiveCellHeight() const { return cellHeight > 0.0f ? cellHeight : effectiveCellSize() * 0.5f; }

NavSettings NavSettings::fromJson(const nlohmann::json& navigation, std::string& error) {
    NavSettings s;
    if (!navigation.is_object()) {
        // Null stands for absent settings and is no error.
        if (!navigation.is_null()) error = "\"navigation\" must be an object";
        return s;
    }
    struct Key {
        const char* name;
        float* value;
        float min, max;
    };
    // Ranges include both ends. An explicit cellSize of 0 is refused, which leaves the default 0
    // and so the derived size.
    const Key keys[] = {{"agentRadius", &s.agentRadius, 0.05f, 5.0f}, {"agentHeight", &s.agentHeight, 0.1f, 10.0f},
                        {"agentClimb", &s.agentClimb, 0.0f, 5.0f},    {"agentSlope", &s.agentSlope, 0.0f, 89.0f},
                        {"cellSize", &s.cellSize, 0.02f, 2.0f},       {"cellHeight", &s.cellHeight, 0.01f, 2.0f}};
    for (auto it = navigation.begin(); it != navigation.end(); ++it) {
        const Key* key = nullptr;
        for (const Key& k : keys)
            if (it.key() == k.name) key = &k;
        if (!key) {
            // A later problem overwrites an earlier one; valid keys still apply.
            error = "unknown navigation setting '" + it.key() + "'";
            continue;
        }
        // The type is tested first because get<float>() throws on a string.
        if (!it->is_number() || it->get<float>() < key->min || it->get<float>() > key->max) {
            error = "navigation setting '" + it.key() + "' must be a number from " + std::to_string(key->min) +
                    " to " + std::to_string(key->max);
            continue;
        }
        *key->value = it->get<float>();
    }
    return s;
}

} // namespace eng
