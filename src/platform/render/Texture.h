#pragma once

#include <cstdint>

namespace eng {

struct Image;

/// A 2D texture on the GPU.
class Texture {
public:
    enum class Format {
        Color,  ///< RGBA in sRGB: sampled as linear colour (scene materials)
        Rgba,   ///< RGBA as it is (interface pictures, blended in display space)
        Alpha,  ///< one byte a pixel, read as white with that alpha (glyph atlases)
    };

    Texture();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Uploads pixels (rows from the top; 4 bytes a pixel, or 1 for Alpha), replacing the old ones.
    /// Scene textures repeat and get mipmaps; interface ones are clamped.
    void upload(Format format, int width, int height, const std::uint8_t* pixels);
    void upload(const Image& image, Format format);
    void bind(int unit) const;
    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace eng
