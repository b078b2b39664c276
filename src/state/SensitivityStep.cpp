#include "state/SensitivityStep.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Values are counted in units of 1e-12: a float's shortest decimal text has at most nine
// significant digits, so every value of 0.001 or more is held exactly, and smaller ones cannot
// change a result that is rounded to hundredths after a step of 0.05. Magnitudes are capped
// well inside the range of the count.
constexpr std::int64_t kUnit = 1'000'000'000'000;  // units in 1
constexpr std::int64_t kHundredth = kUnit / 100;
constexpr float kLargest = 1.0e6f;

std::int64_t toUnits(float value) {
    if (std::isnan(value)) value = 0.0f;
    value = std::clamp(value, -kLargest, kLargest);
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::int64_t whole = 0;
    for (; p < end && *p != '.'; ++p) whole = whole * 10 + (*p - '0');
    std::int64_t fraction = 0;
    std::int64_t scale = kUnit;
    if (p < end) ++p;  // the point
    for (; p < end && scale > 1; ++p) {
        scale /= 10;
        fraction += (*p - '0') * scale;
    }
    const std::int64_t units = whole * kUnit + fraction;
    return negative ? -units : units;
}

std::int64_t roundToHundredths(std::int64_t units) {
    std::int64_t q = units / kHundredth;
    std::int64_t r = units % kHundredth;
    if (r < 0) {
        r += kHundredth;
        --q;
    }
    if (r > kHundredth / 2 || (r == kHundredth / 2 && q % 2 != 0)) ++q;
    return q;
}

float fromHundredths(std::int64_t hundredths) {
    // Through decimal text, so that the float is the one nearest the two-decimal value.
    const bool negative = hundredths < 0;
    const std::int64_t magnitude = negative ? -hundredths : hundredths;
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100) + "." +
                       std::to_string(magnitude % 100 / 10) + std::to_string(magnitude % 10);
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

namespace {
float settle(std::int64_t units) {
    const std::int64_t hundredths = roundToHundredths(units);
    return fromHundredths(std::clamp(hundredths, roundToHundredths(toUnits(SensitivityStep::kFloor)),
                                     roundToHundredths(toUnits(SensitivityStep::kCeiling))));
}
} // namespace

float SensitivityStep::Up(float value) { return settle(toUnits(value) + toUnits(kStep)); }

float SensitivityStep::Down(float value) { return settle(toUnits(value) - toUnits(kStep)); }
