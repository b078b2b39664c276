#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/DebugLine.h"
#include "platform/render/GlProgram.h"

namespace eng {

/// Draws coloured world-space lines over the drawn world (the debug view of colliders and the
/// navigation mesh). They are not hidden by what stands in front, so a collider behind a wall shows.
class LineRenderer {
public:
    LineRenderer() = default;
    ~LineRenderer();
    LineRenderer(const LineRenderer&) = delete;
    LineRenderer& operator=(const LineRenderer&) = delete;

    /// Builds the shader; false with the compiler's log.
    bool init(bool gles, std::string& error);
    /// Draws the lines with the view's matrices into the bound framebuffer.
    void draw(const std::vector<DebugLine>& lines, const glm::mat4& view, const glm::mat4& projection);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 color;
    };
    GlProgram program_;
    int uViewProjection_ = -1;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::vector<Vertex> vertices_;
};

} // namespace eng
