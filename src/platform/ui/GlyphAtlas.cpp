/*
 * Rasterises glyphs on first request and packs them in rows, called shelves, on square one-channel
 * pages. A lookup by key comes first; on a miss the glyph is rendered, given a place on the last
 * page, copied there and stored with its texture coordinates. Only the last page is filled, so
 * space left on earlier pages is not used again.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Log.h"
#include "platform/ui/Font.h"

namespace eng::ui {
namespace {
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding into the neighbour

// Packs the glyph id into bits 0 to 23, the size into bits 24 to 39 and the face id above them, so
// face 1, size 16, glyph 5 gives (1 << 40) | (16 << 24) | 5.
std::uint64_t keyOf(int font, std::uint32_t glyph, int size) {
    return (static_cast<std::uint64_t>(font) << 40) | (static_cast<std::uint64_t>(size & 0xFFFF) << 24) |
           (glyph & 0xFFFFFF);
}

std::uint8_t coverage(const FT_Bitmap& bitmap, int x, int y) {
    // The pitch is signed, so the row offset is computed in a signed type.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    // Mono bitmaps hold eight pixels per byte, leftmost in the highest bit: x = 10 tests mask 0x20
    // of byte 1.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
    return row[x];
}
} // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {}

// The padded size must fit an empty page; the caller checks this. On a 1024 page with the shelf at
// x = 1000, a glyph 30 wide needs 31, so it starts a new shelf below the tallest glyph of the old
// one.
glm::ivec2 GlyphAtlas::reserve(int width, int height) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    if (!pages_.empty() && shelfX_ + w > pageSize_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + h > pageSize_) {
        auto page = std::make_shared<Bitmap>();
        page->width = page->height = pageSize_;
        page->channels = 1;
        page->pixels.assign(static_cast<std::size_t>(pageSize_) * pageSize_, 0);
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    const glm::ivec2 at{shelfX_, shelfY_};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return at;
}

const AtlasGlyph& GlyphAtlas::glyph(Font& font, std::uint32_t glyphId, int pixelSize) {
    const std::uint64_t key = keyOf(font.id(), glyphId, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    AtlasGlyph out;
    font.setPixelSize(pixelSize);
    FT_Face face = font.face();
    if (FT_Load_Glyph(face, glyphId, FT_LOAD_RENDER) != 0) {
        Log::warning("font: cannot draw glyph " + std::to_string(glyphId) + " of " + font.file().string());
        // The empty entry is kept, so a glyph that cannot be loaded is tried and logged once per
        // size.
        return glyphs_.emplace(key, out).first->second;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    if (w > 0 && h > 0 && w + kPadding <= pageSize_ && h + kPadding <= pageSize_) {
        const glm::ivec2 at = reserve(w, h);
        Bitmap& page = *pages_.back();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                page.pixels[static_cast<std::size_t>(at.y + y) * pageSize_ + at.x + x] = coverage(bitmap, x, y);
        ++page.version;
        out.page = pages_.back();
        const float inv = 1.0f / static_cast<float>(pageSize_);
        out.uvMin = glm::vec2(at) * inv;
        out.uvMax = glm::vec2(at + glm::ivec2(w, h)) * inv;
        out.size = {w, h};
        out.bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top};
    } else if (w > 0 && h > 0) {
        Log::warning("font: glyph of " + std::to_string(pixelSize) + " px is larger than the atlas page");
    }
    return glyphs_.emplace(key, out).first->second;
}

} // namespace eng::ui
