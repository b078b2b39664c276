#pragma once

#include <string>
#include <string_view>

namespace eng::ui {

/// Code points of a UTF-8 text. Malformed bytes become U+FFFD, one per bad byte, so a
/// broken string still shows where it broke.
std::u32string decodeUtf8(std::string_view text);

} // namespace eng::ui
