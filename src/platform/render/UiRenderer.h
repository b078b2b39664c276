#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/GlProgram.h"
#include "platform/render/Texture.h"
#include "platform/ui/DrawList.h"

namespace eng {

/// Draws the interface's draw list over the 3D picture: tinted, textured rectangles in window
/// pixels, back to front, alpha blended. Bitmaps are uploaded once and again when their version
/// changes; textures of bitmaps nobody holds any more are freed.
class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool init(bool gles, std::string& error);
    /// Draws the list into the bound framebuffer, whose size in pixels is `viewport`.
    void draw(const ui::DrawList& list, glm::ivec2 viewport);
    /// Textures held for bitmaps now.
    std::size_t textureCount() const { return textures_.size(); }

private:
    struct UiVertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Cached {
        std::weak_ptr<const ui::Bitmap> bitmap;
        std::uint64_t version = 0;
        std::unique_ptr<Texture> texture;
    };

    GlProgram program_;
    int uScreen_ = -1;
    int uTexture_ = -1;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::unique_ptr<Texture> white_;
    std::unordered_map<const ui::Bitmap*, Cached> textures_;
    std::vector<UiVertex> vertices_;

    const Texture& textureFor(const std::shared_ptr<const ui::Bitmap>& bitmap);
    void flush(const Texture& texture);
};

} // namespace eng
