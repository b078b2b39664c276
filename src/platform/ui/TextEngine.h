#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/DrawList.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextLayouter.h"
#include "platform/ui/TextShaper.h"

namespace eng::ui {

/// Text for the interface and for 3D labels: fonts with fallbacks, shaping, line setting
/// and a glyph atlas filled on demand.
class TextEngine {
public:
    TextEngine();

    /// The engine the widgets and the renderer share (created on first use).
    static TextEngine& shared();

    /// Sets a text in a box of `box` pixels (a width of 0 never wraps).
    TextLayout layout(std::string_view utf8, const TextSettings& settings, glm::vec2 box);
    /// Appends one quad per visible glyph of a layout whose box starts at `boxTopLeft`
    /// (window pixels). Glyph quads carry the atlas page (alpha only) tinted by `color`.
    void appendQuads(DrawList& list, const TextLayout& layout, glm::vec2 boxTopLeft, const glm::vec4& color);
    /// The text on one line per paragraph, centred, as an alpha-only picture (for 3D labels).
    /// The picture covers the lines' box, one line height per line (and any ink beyond it),
    /// so every text of one size has the same scale. Null for a text without visible glyphs.
    std::shared_ptr<Bitmap> renderToBitmap(std::string_view utf8, int pixelSize);

    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }

private:
    FontLibrary fonts_;
    TextShaper shaper_;
    TextLayouter layouter_;
    GlyphAtlas atlas_;
};

} // namespace eng::ui
