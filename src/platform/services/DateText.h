#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Moments written as ISO 8601 local date and time with the offset from UTC
/// ("2026-12-30T07:15:00+01:00"): the same text in every locale, read back exactly.
namespace DateText {

using TimePoint = std::chrono::system_clock::time_point;

/// The moment in the system's local time zone, to the second.
std::string format(TimePoint moment);
/// The moment at a fixed offset from UTC, in minutes (for tests: any zone, any machine).
std::string format(TimePoint moment, int offsetMinutes);
/// Reads "YYYY-MM-DDTHH:MM:SS" followed by "Z" or "+HH:MM" / "-HH:MM"; anything else
/// (another form, a date that does not exist, trailing text) reads as nothing.
std::optional<TimePoint> parse(std::string_view text);

} // namespace DateText

} // namespace eng
