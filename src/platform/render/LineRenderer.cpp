/*
 * Draws debug lines as coloured GL_LINES from one vertex buffer that is refilled at each draw.
 * init has to succeed first, with a current GL context; it builds the shader and records the
 * vertex layout that draw relies on.
 */
#include "platform/render/LineRenderer.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace eng {

namespace {

// Locations 0 and 1 are the attribute indices init sets up.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aColor;
uniform mat4 uViewProjection;
out vec3 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* fragmentSource = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
}
)";

} // namespace

// Needs the GL context still current if init has created the objects.
LineRenderer::~LineRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool LineRenderer::init(bool gles, std::string& error) {
    // A failed build leaves vao_ at 0, which makes draw return at once.
    if (!program_.build(vertexSource, fragmentSource, gles, error)) return false;
    uViewProjection_ = program_.uniform("uViewProjection");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array remembers the attribute layout and its source buffer, so draw only has to
    // bind it.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void LineRenderer::draw(const std::vector<DebugLine>& lines, const glm::mat4& view, const glm::mat4& projection) {
    if (lines.empty() || !vao_) return;
    // Clearing keeps the capacity, so the storage is reused from one draw to the next.
    vertices_.clear();
    vertices_.reserve(lines.size() * 2);
    for (const DebugLine& l : lines) {
        vertices_.push_back({l.from, l.color});
        vertices_.push_back({l.to, l.color});
    }
    program_.use();
    GlProgram::set(uViewProjection_, projection * view);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    // The GL_ARRAY_BUFFER binding is not part of the vertex array, so the upload below needs it
    // set again.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    // Depth testing is switched on whatever it was before, and blending stays off after the call.
    glEnable(GL_DEPTH_TEST);
}

} // namespace eng
