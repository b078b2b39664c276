/*
 * Reads pictures from files or memory into RGBA bytes through stb_image, gives access to single
 * pixels and writes PNG files. Both readers ask stb for four channels and leave error handling and
 * copying to `fromStb`.
 */
#include "platform/render/Image.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace eng {

namespace {

// Takes over `pixels` and frees them after the copy; null means stb failed. They must hold four
// channels, as the copy takes its length from the image.
std::optional<Image> fromStb(unsigned char* pixels, int w, int h, std::string& error) {
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable picture";
        return std::nullopt;
    }
    Image image(w, h);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

} // namespace

// In a picture 10 wide, pixel (2, 1) starts at byte (10 + 2) * 4 = 48. The position is not
// checked.
glm::u8vec4 Image::at(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, glm::u8vec4 value) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

std::optional<Image> Image::load(const std::filesystem::path& file, std::string& error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    return fromStb(pixels, w, h, error);
}

std::optional<Image> Image::decode(const std::uint8_t* data, std::size_t size, std::string& error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    return fromStb(pixels, w, h, error);
}

bool Image::writePng(const std::filesystem::path& file, std::string& error) const {
    if (empty()) {
        error = "empty picture";
        return false;
    }
    // The last argument is the length of a row in bytes; rows lie without gaps.
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace eng
