/*
 * Maps anchor names from scene files to enum values.
 */
#include "platform/ui/TextLayout.h"

#include <array>

namespace eng::ui {

std::optional<TextAnchor> parseTextAnchor(std::string_view name) {
    // The order must match TextAnchor, because the index becomes the value: "MiddleCenter" is at
    // 4.
    static constexpr std::array<std::string_view, 9> names = {
        "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<TextAnchor>(i);
    return std::nullopt;
}

} // namespace eng::ui
