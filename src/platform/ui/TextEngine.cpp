/*
 * Joins fonts, shaping, line setting and the glyph atlas into one path from UTF-8 to pixels. A
 * layout holds glyph positions relative to its box; turning it into quads looks up each glyph in
 * the atlas and shifts it to the window. The bitmap route runs the same two steps at the origin
 * and then copies the glyphs out of the atlas pages on the CPU.
 */
#include "platform/ui/TextEngine.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace eng::ui {

// The shaper keeps a reference to the fonts and the layouter one to the shaper, so the members
// must stay declared in that order.
TextEngine::TextEngine() : shaper_(fonts_), layouter_(shaper_) {}

TextEngine& TextEngine::shared() {
    static TextEngine engine;
    return engine;
}

TextLayout TextEngine::layout(std::string_view utf8, const TextSettings& settings, glm::vec2 box) {
    return layouter_.layout(utf8, settings, box);
}

void TextEngine::appendQuads(DrawList& list, const TextLayout& layout, glm::vec2 boxTopLeft, const glm::vec4& color) {
    const glm::vec2 origin = glm::round(boxTopLeft);
    for (const PlacedGlyph& g : layout.glyphs) {
        const AtlasGlyph& a = atlas_.glyph(*g.font, g.glyph, g.pixelSize);
        // A glyph without a page has nothing to draw; its advance is already part of the layout.
        if (!a.page) continue;
        Quad q;
        // The bearing counts up from the baseline while y runs down: baseline 30 and bearing 10
        // put the top edge at 20.
        q.min = origin + glm::round(g.origin) + glm::vec2(a.bearing.x, -a.bearing.y);
        q.max = q.min + glm::vec2(a.size);
        q.uvMin = a.uvMin;
        q.uvMax = a.uvMax;
        q.color = color;
        q.bitmap = a.page;
        list.quads.push_back(std::move(q));
    }
}

std::shared_ptr<Bitmap> TextEngine::renderToBitmap(std::string_view utf8, int pixelSize) {
    TextSettings settings;
    settings.pixelSize = pixelSize;
    settings.alignment = TextAnchor::UpperCenter;
    settings.wrap = false;
    const TextLayout laidOut = layout(utf8, settings, {0.0f, 0.0f});
    DrawList quads;
    appendQuads(quads, laidOut, {0.0f, 0.0f}, glm::vec4(1.0f));
    if (quads.quads.empty()) return nullptr;

    // Starts from the line box and grows it for ink outside: with a box from 0 to 20 and a quad
    // starting at -2, the picture is 22 high.
    glm::vec2 lo = glm::floor(laidOut.topLeft);
    glm::vec2 hi = glm::ceil(laidOut.topLeft + laidOut.size);
    for (const Quad& q : quads.quads) {
        lo = glm::min(lo, q.min);
        hi = glm::max(hi, q.max);
    }
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->channels = 1;
    bitmap->width = static_cast<int>(hi.x - lo.x);
    bitmap->height = static_cast<int>(hi.y - lo.y);
    bitmap->pixels.assign(static_cast<std::size_t>(bitmap->width) * bitmap->height, 0);
    bitmap->version = 1;
    for (const Quad& q : quads.quads) {
        const Bitmap& page = *q.bitmap;
        const int sx = static_cast<int>(std::lround(q.uvMin.x * static_cast<float>(page.width)));
        const int sy = static_cast<int>(std::lround(q.uvMin.y * static_cast<float>(page.height)));
        const int dx = static_cast<int>(q.min.x - lo.x);
        const int dy = static_cast<int>(q.min.y - lo.y);
        const int w = static_cast<int>(q.max.x - q.min.x);
        const int h = static_cast<int>(q.max.y - q.min.y);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto& dst = bitmap->pixels[static_cast<std::size_t>(dy + y) * bitmap->width + dx + x];
                // Taking the maximum keeps the ink of a neighbour whose rectangle overlaps this
                // one.
                dst = std::max(dst, page.pixels[static_cast<std::size_t>(sy + y) * page.width + sx + x]);
            }
    }
    return bitmap;
}

} // namespace eng::ui
