#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng {

/// Numbers as text with a decimal point whatever the process locale.
/// Floats are written in their shortest form that reads back to the same float.
class NumberText {
public:
    /// Shortest text that reads back to exactly `value` ("0.4", "3", "1e-07").
    static std::string fromFloat(float value);
    static std::string fromDouble(double value);
    static std::string fromInt(long long value);

    /// The whole text as a finite float; empty when it is not one number.
    static std::optional<float> toFloat(std::string_view text);
    /// The whole text as an int; empty when it is not one whole number in range.
    static std::optional<int> toInt(std::string_view text);

    /// A JSON number that prints as `fromFloat(value)` and reads back as `value`.
    static nlohmann::ordered_json jsonFromFloat(float value);
    /// A JSON number as the float it stands for; empty for anything else.
    static std::optional<float> floatFromJson(const nlohmann::ordered_json& value);
};

} // namespace eng
