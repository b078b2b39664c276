/*
 * Owns one GL texture name from construction to destruction, so the GL context must be current at
 * both. An upload replaces the image and sets filtering and wrapping by format, and binding makes
 * it the one a texture unit samples. Uploading also binds the texture, to whichever unit is
 * active, and leaves it bound there.
 */
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include "platform/render/Image.h"

namespace eng {

Texture::Texture() {
    glGenTextures(1, &id_);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::upload(Format format, int width, int height, const std::uint8_t* pixels) {
    width_ = width;
    height_ = height;
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows come without padding, while GL by default expects each to start on a multiple of 4
    // bytes: an Alpha row of 5 pixels would be stepped over as 8 and the picture skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    switch (format) {
    case Format::Color:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        break;
    case Format::Rgba:
    case Format::Alpha: {
        bool alpha = format == Format::Alpha;
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, width, height, 0, alpha ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
        // GL's default minifying filter needs mipmaps; with level 0 alone the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Alpha keeps its byte in red and samples as (1, 1, 1, red); Rgba sets the plain order
        // again, in case the texture held Alpha before.
        const GLint swizzle[] = {alpha ? GL_ONE : GL_RED, alpha ? GL_ONE : GL_GREEN, alpha ? GL_ONE : GL_BLUE,
                                 alpha ? GL_RED : GL_ALPHA};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        break;
    }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture::upload(const Image& image, Format format) {
    upload(format, image.width, image.height, image.rgba.data());
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

} // namespace eng
