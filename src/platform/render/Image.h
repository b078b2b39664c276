#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

namespace eng {

/// An RGBA picture in memory, 4 bytes a pixel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at a column and row (row 0 at the top).
    glm::u8vec4 at(int x, int y) const;
    void set(int x, int y, glm::u8vec4 value);

    /// Reads a PNG, JPEG, TGA or BMP file; nullopt with the reason in `error`.
    static std::optional<Image> load(const std::filesystem::path& file, std::string& error);
    /// Decodes a picture held in memory (glTF buffers).
    static std::optional<Image> decode(const std::uint8_t* data, std::size_t size, std::string& error);
    /// Writes a PNG file; false with the reason in `error`.
    bool writePng(const std::filesystem::path& file, std::string& error) const;
};

} // namespace eng
