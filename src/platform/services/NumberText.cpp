/*
 * Converts numbers to text and back with to_chars and from_chars, which ignore the locale, and
 * carries floats into and out of JSON by way of that text. Both directions share one template
 * each, and failure shows as an empty text or an empty optional.
 */
#include "platform/services/NumberText.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace eng {

namespace {
template <class T>
std::string shortest(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // Stopping before the end means trailing characters, so "3px" is refused and not read as 3.
    if (ec != std::errc() || end != last || text.empty()) return std::nullopt;
    return value;
}
} // namespace

std::string NumberText::fromFloat(float value) { return shortest(value); }
std::string NumberText::fromDouble(double value) { return shortest(value); }
std::string NumberText::fromInt(long long value) { return shortest(value); }

std::optional<float> NumberText::toFloat(std::string_view text) {
    auto value = parseWhole<float>(text);
    // from_chars also accepts "inf" and "nan", which must not pass as values.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> NumberText::toInt(std::string_view text) { return parseWhole<int>(text); }

nlohmann::ordered_json NumberText::jsonFromFloat(float value) {
    // Through the float's own shortest text, so that the file shows 0.4 and not 0.4000000059604645.
    // A value that is not finite has no JSON number and becomes null.
    return nlohmann::ordered_json(parseWhole<double>(fromFloat(value)).value_or(static_cast<double>(value)));
}

std::optional<float> NumberText::floatFromJson(const nlohmann::ordered_json& value) {
    // The text step lets toFloat refuse what a float cannot hold: 1e300 is out of range and gives
    // empty, not infinity.
    if (value.is_number_float()) return toFloat(fromDouble(value.get<double>()));
    // A file may say 3 instead of 3.0, which JSON parses as an integer.
    if (value.is_number_integer()) return toFloat(fromInt(value.get<long long>()));
    return std::nullopt;
}

} // namespace eng
