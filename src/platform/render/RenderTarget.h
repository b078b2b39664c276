#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Image.h"

namespace eng {

/// An offscreen framebuffer (RGBA colour and depth) to draw into and read back: screenshots and
/// pixel tests read this rather than the window, whose pixels the window system may not keep.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Draws from now on go into this target.
    void bind() const;
    /// Draws go to the window again.
    static void bindWindow();
    /// Copies the colour into the window's framebuffer, of the given size.
    void blitToWindow(glm::ivec2 windowSize) const;
    /// The colour, rows from the top.
    Image read() const;
    glm::ivec2 size() const { return size_; }
    /// False if the driver refused the attachments.
    bool complete() const { return complete_; }

    /// Reads the framebuffer bound for reading, rows from the top.
    static Image readBound(glm::ivec2 size);

private:
    glm::ivec2 size_;
    unsigned framebuffer_ = 0;
    unsigned buffers_[2] = {0, 0};
    bool complete_ = false;
};

} // namespace eng
