/*
 * Shapes one paragraph in three passes. Each character first gets a script, then a font from the
 * fallback chain of its language, and neighbours that agree in both are shaped together by
 * HarfBuzz. The runs are appended in text order to one glyph list, whose cluster values index the
 * whole paragraph. One HarfBuzz buffer is reused for all runs, so a shaper handles one call at a
 * time.
 */
#include "platform/ui/TextShaper.h"

#include <hb.h>

#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"

namespace eng::ui {
namespace {

hb_script_t scriptOf(char32_t cp) { return hb_unicode_script(hb_unicode_funcs_get_default(), cp); }

bool weakScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

bool japaneseScript(hb_script_t s) {
    return s == HB_SCRIPT_HAN || s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA;
}

std::string languageOf(hb_script_t script, const std::string& requested) {
    // The game's only CJK language is Japanese; Han characters must get Japanese glyph forms.
    if (japaneseScript(script)) return "ja";
    if (!requested.empty()) return requested;
    switch (script) {
        case HB_SCRIPT_CYRILLIC: return "ru";
        case HB_SCRIPT_GREEK: return "el";
        default: return "en";
    }
}

// Punctuation, digits and spaces take the script of the text around them, so that a run
// is not cut at every space.
std::vector<hb_script_t> resolveScripts(std::u32string_view text) {
    std::vector<hb_script_t> scripts(text.size());
    // The forward pass gives weak characters the script before them. Leading ones have none yet
    // and stay COMMON for the backward pass: in "(Да)" the ")" becomes Cyrillic here and the "("
    // below.
    hb_script_t current = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const hb_script_t s = scriptOf(text[i]);
        if (!weakScript(s)) current = s;
        scripts[i] = weakScript(s) ? current : s;
    }
    // Text with weak characters alone, such as "123", ends up as Latin.
    hb_script_t next = HB_SCRIPT_LATIN;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (scripts[i] == HB_SCRIPT_COMMON) scripts[i] = next;
        else next = scripts[i];
    }
    return scripts;
}

// A weak character stays with the font before it if that font has it, which avoids a new run for a
// comma or space. When no font in the chain has the character, the first one is returned and its
// glyph 0 is shown.
Font* pickFont(const std::vector<Font*>& chain, char32_t cp, Font* previous, bool weak) {
    if (weak && previous && previous->glyphIndex(cp) != 0) return previous;
    for (Font* f : chain)
        if (f->glyphIndex(cp) != 0) return f;
    return chain.empty() ? nullptr : chain.front();
}

} // namespace

TextShaper::TextShaper(FontLibrary& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() { hb_buffer_destroy(buffer_); }

Font* TextShaper::primaryFont() {
    const auto& chain = fonts_.fallbackChain("en");
    return chain.empty() ? nullptr : chain.front();
}

ShapedParagraph TextShaper::shape(std::u32string_view paragraph, int pixelSize, const std::string& language) {
    ShapedParagraph out;
    out.text.assign(paragraph);
    const auto scripts = resolveScripts(paragraph);

    std::vector<Font*> faces(paragraph.size());
    Font* previous = nullptr;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const auto& chain = fonts_.fallbackChain(languageOf(scripts[i], language));
        faces[i] = pickFont(chain, paragraph[i], previous, weakScript(scriptOf(paragraph[i])));
        previous = faces[i];
    }

    std::size_t start = 0;
    while (start < paragraph.size()) {
        // Both must match: kanji followed by kana are separate runs even in one font, as their
        // scripts differ.
        std::size_t end = start + 1;
        while (end < paragraph.size() && faces[end] == faces[start] && scripts[end] == scripts[start]) ++end;
        Font* font = faces[start];
        // Happens when the fallback chain is empty; the characters are counted but produce no
        // glyphs, so emitted glyphs have a font.
        if (!font) {
            out.missingGlyphs += static_cast<int>(end - start);
            start = end;
            continue;
        }
        font->setPixelSize(pixelSize);

        // Clearing also drops script, direction and language, so they are set again for each run.
        hb_buffer_clear_contents(buffer_);
        // The whole paragraph goes in as context, so that shaping at run edges sees its neighbours.
        hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(paragraph.data()),
                            static_cast<int>(paragraph.size()), static_cast<unsigned>(start),
                            static_cast<int>(end - start));
        hb_buffer_set_script(buffer_, scripts[start]);
        hb_buffer_set_direction(buffer_, hb_script_get_horizontal_direction(scripts[start]) == HB_DIRECTION_RTL
                                             ? HB_DIRECTION_RTL
                                             : HB_DIRECTION_LTR);
        const std::string lang = languageOf(scripts[start], language);
        hb_buffer_set_language(buffer_, hb_language_from_string(lang.c_str(), static_cast<int>(lang.size())));
        hb_shape(font->shapingFont(), buffer_, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
        for (unsigned g = 0; g < count; ++g) {
            ShapedGlyph glyph;
            glyph.font = font;
            glyph.glyph = info[g].codepoint;
            glyph.cluster = info[g].cluster;
            // Positions arrive in 1/64 pixel: an advance of 640 is 10 pixels.
            glyph.advance = static_cast<float>(pos[g].x_advance) / 64.0f;
            glyph.offset = {static_cast<float>(pos[g].x_offset) / 64.0f, static_cast<float>(pos[g].y_offset) / 64.0f};
            // Counts glyphs here, whereas the branch without a font counts characters.
            if (glyph.glyph == 0) ++out.missingGlyphs;
            out.glyphs.push_back(glyph);
        }
        start = end;
    }
    return out;
}

} // namespace eng::ui
