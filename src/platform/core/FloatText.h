#pragma once

#include <charconv>

namespace eng {

/// The double that a float's shortest decimal text names, so that 0.4f is written as 0.4
/// and not as 0.4000000059604645 when it goes through JSON.
inline double shortestDouble(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

} // namespace eng
