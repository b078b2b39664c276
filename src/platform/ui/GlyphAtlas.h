#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/DrawList.h"

namespace eng::ui {

class Font;

/// Where one rasterised glyph lives in the atlas.
struct AtlasGlyph {
    std::shared_ptr<Bitmap> page;  ///< null for glyphs without pixels (spaces)
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::ivec2 size{0};            ///< bitmap size in pixels
    glm::ivec2 bearing{0};         ///< from the pen position to the bitmap's top-left, y up
};

/// Glyph bitmaps packed into alpha-only pages, rasterised the first time a glyph is asked
/// for at a size and kept for the run. Keyed by face, glyph id and pixel size.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024);

    const AtlasGlyph& glyph(Font& font, std::uint32_t glyphId, int pixelSize);
    const std::vector<std::shared_ptr<Bitmap>>& pages() const { return pages_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    int pageSize_;
    std::vector<std::shared_ptr<Bitmap>> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    // The shelf being filled on the last page.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;

    glm::ivec2 reserve(int width, int height);
};

} // namespace eng::ui
