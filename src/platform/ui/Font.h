#pragma once

#include <cstdint>
#include <filesystem>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace eng::ui {

/// Vertical metrics of a font at one pixel size, in pixels.
struct FontMetrics {
    float ascender = 0.0f;    ///< baseline to the top of the tallest glyphs (positive)
    float descender = 0.0f;   ///< baseline to the bottom of the lowest glyphs (positive)
    float lineHeight = 0.0f;  ///< baseline to baseline
};

/// One face of a font file (a .ttc holds several) with its shaping font. The face carries
/// one current pixel size: set it before shaping or rasterising.
class Font {
public:
    /// Opens the face; check `valid()` afterwards.
    Font(FT_LibraryRec_* library, const std::filesystem::path& file, int faceIndex, int id);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const { return face_ != nullptr; }
    /// Small number that names this face in glyph keys.
    int id() const { return id_; }
    const std::filesystem::path& file() const { return file_; }
    int faceIndex() const { return faceIndex_; }

    /// The face's glyph for a character; 0 when the font lacks it.
    std::uint32_t glyphIndex(char32_t codePoint) const;
    void setPixelSize(int pixels);
    int pixelSize() const { return pixelSize_; }
    FontMetrics metrics() const;

    FT_FaceRec_* face() const { return face_; }
    hb_font_t* shapingFont() const { return hbFont_; }

private:
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    std::filesystem::path file_;
    int faceIndex_ = 0;
    int id_ = 0;
    int pixelSize_ = 0;
};

} // namespace eng::ui
