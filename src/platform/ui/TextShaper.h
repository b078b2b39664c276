#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct hb_buffer_t;

namespace eng::ui {

class Font;
class FontLibrary;

/// One glyph of shaped text, in pixels at the size it was shaped at.
struct ShapedGlyph {
    Font* font = nullptr;
    std::uint32_t glyph = 0;   ///< glyph id in `font`; 0 is the font's "missing" box
    std::uint32_t cluster = 0; ///< index of the first code point it stands for
    float advance = 0.0f;
    glm::vec2 offset{0.0f};    ///< from the pen position, y up
};

/// A line of text without breaks, shaped run by run.
struct ShapedParagraph {
    std::u32string text;
    std::vector<ShapedGlyph> glyphs;  ///< in visual order (left to right)
    int missingGlyphs = 0;            ///< characters no installed font could show
};

/// Turns text into glyphs: splits it into runs of one script and one font, picks for each
/// character the first face of its language's fallback chain that holds it, and shapes
/// each run with HarfBuzz with its script, language and direction set explicitly.
class TextShaper {
public:
    explicit TextShaper(FontLibrary& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    /// Shapes one paragraph (no line breaks in it). `language` overrides the language
    /// guessed from each run's script when not empty (Japanese runs always stay "ja").
    ShapedParagraph shape(std::u32string_view paragraph, int pixelSize, const std::string& language = "");
    /// The first face of the default chain: its line height holds even for empty lines.
    Font* primaryFont();

private:
    FontLibrary& fonts_;
    hb_buffer_t* buffer_;
};

} // namespace eng::ui
