/*
 * Opens one FreeType face and pairs it with a HarfBuzz font built on it, so that shaping and
 * rasterising work at the same size. If the face cannot be opened, both pointers stay null and the
 * methods here return zeros or do nothing.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include "platform/core/Log.h"

namespace eng::ui {

Font::Font(FT_LibraryRec_* library, const std::filesystem::path& file, int faceIndex, int id)
    : file_(file), faceIndex_(faceIndex), id_(id) {
    FT_Face face = nullptr;
    if (const FT_Error err = FT_New_Face(library, file.c_str(), faceIndex, &face); err != 0) {
        Log::warning("font: cannot open " + file.string() + " face " + std::to_string(faceIndex) +
                     " (FreeType error " + std::to_string(err) + ")");
        return;
    }
    face_ = face;
    // A size must be set before the shaping font is created, because that font takes its scale
    // from the face.
    setPixelSize(16);
    hbFont_ = hb_ft_font_create_referenced(face_);
}

Font::~Font() {
    if (hbFont_) hb_font_destroy(hbFont_);
    if (face_) FT_Done_Face(face_);
}

std::uint32_t Font::glyphIndex(char32_t codePoint) const {
    return face_ ? FT_Get_Char_Index(face_, codePoint) : 0;
}

void Font::setPixelSize(int pixels) {
    if (!face_ || pixels == pixelSize_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
    pixelSize_ = pixels;
    // The shaping font reads its scale from the face; it must hear of the change.
    if (hbFont_) hb_ft_font_changed(hbFont_);
}

FontMetrics Font::metrics() const {
    if (!face_) return {};
    const FT_Size_Metrics& m = face_->size->metrics;
    // FreeType counts in 1/64 pixel with y up: an ascender of 960 becomes 15.0, and a descender of
    // -256 becomes 4.0.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

} // namespace eng::ui
