#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace eng::ui {

class Font;

/// Where text sits in its box: vertical part first, then horizontal.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// The anchor of a name as scene files write it ("MiddleCenter"); nullopt if unknown.
std::optional<TextAnchor> parseTextAnchor(std::string_view name);

/// How a text is set.
struct TextSettings {
    int pixelSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Break lines that are wider than the box (at spaces, and between Japanese characters).
    bool wrap = true;
    /// Factor on the fonts' own line height.
    float lineSpacing = 1.0f;
    /// Language of the text (BCP 47); empty: guessed from each run's script.
    std::string language;

    bool operator==(const TextSettings&) const = default;
};

/// A glyph placed in its box: the pen position on the baseline, in pixels from the box's
/// top-left corner, y down.
struct PlacedGlyph {
    Font* font = nullptr;
    std::uint32_t glyph = 0;
    int pixelSize = 0;
    glm::vec2 origin{0.0f};
};

/// The result of setting a text in a box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 topLeft{0.0f};  ///< where the block of lines starts, relative to the box
    glm::vec2 size{0.0f};     ///< width of the widest line, height of all lines
    int lines = 0;
    int missingGlyphs = 0;    ///< characters no installed font holds (drawn as boxes)
};

} // namespace eng::ui
