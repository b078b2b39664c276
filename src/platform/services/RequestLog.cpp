/*
 * Gathers entries in a JSON array until take() hands them over.
 */
#include "platform/services/RequestLog.h"

#include <utility>

namespace eng {

void RequestLog::add(nlohmann::json entry) { entries_.push_back(std::move(entry)); }

nlohmann::json RequestLog::take() {
    nlohmann::json out = std::move(entries_);
    // A moved-from json is null, so the empty array must be set again.
    entries_ = nlohmann::json::array();
    return out;
}

} // namespace eng
