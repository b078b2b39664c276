#pragma once

#include <nlohmann/json.hpp>

namespace eng {

/// What the game asked of the platform, in order: scene loads, adverts asked for (and whether
/// one was shown), the adverts' consent, links opened and quits. Scenario dumps take the
/// entries gathered since the last record. Registered as an engine service.
class RequestLog {
public:
    /// Adds one entry, an object such as {"request": "scene", "name": "main"}.
    void add(nlohmann::json entry);
    /// The entries since the last call, oldest first (a list, empty when nothing was asked).
    nlohmann::json take();
    const nlohmann::json& pending() const { return entries_; }

private:
    nlohmann::json entries_ = nlohmann::json::array();
};

} // namespace eng
