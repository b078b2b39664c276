/*
 * Draws a list of 2D quads into the bound framebuffer, in list order, as textured and tinted
 * triangles. Initialisation must succeed first, since drawing relies on its shader, vertex layout
 * and white texture. Quads are gathered as vertices and flushed when the texture changes, so
 * neighbours that share a bitmap share a draw call. Textures are kept by bitmap address and
 * dropped once their bitmap is gone.
 */
#include "platform/render/UiRenderer.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace eng {

namespace {

// Positions are pixels from the top left with y down: on an 800 by 600 screen (0, 0) becomes (-1,
// 1) and (400, 150) becomes (0, 0.5).
constexpr const char* vertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* fragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// Compares owners, not addresses: a new bitmap placed where a freed one lay has the same address
// but still counts as different.
bool sameBitmap(const std::weak_ptr<const ui::Bitmap>& a, const std::shared_ptr<const ui::Bitmap>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

void upload(Texture& texture, const ui::Bitmap& bitmap) {
    bool alpha = bitmap.channels == 1;
    texture.upload(alpha ? Texture::Format::Alpha : Texture::Format::Rgba, bitmap.width, bitmap.height,
                   bitmap.pixels.data());
}

} // namespace

UiRenderer::~UiRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiRenderer::init(bool gles, std::string& error) {
    if (!program_.build(vertexSource, fragmentSource, gles, error)) return false;
    uScreen_ = program_.uniform("uScreen");
    uTexture_ = program_.uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // Quads without a usable bitmap sample this one pixel, which leaves their own colour unchanged
    // in the shader's product.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = std::make_unique<Texture>();
    white_->upload(Texture::Format::Rgba, 1, 1, white);
    return true;
}

const Texture& UiRenderer::textureFor(const std::shared_ptr<const ui::Bitmap>& bitmap) {
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 ||
        bitmap->pixels.size() < static_cast<std::size_t>(bitmap->width) * bitmap->height * bitmap->channels)
        return *white_;
    Cached& cached = textures_[bitmap.get()];
    if (!cached.texture || !sameBitmap(cached.bitmap, bitmap)) {
        cached.texture = std::make_unique<Texture>();
        cached.bitmap = bitmap;
        upload(*cached.texture, *bitmap);
        cached.version = bitmap->version;
    } else if (cached.version != bitmap->version) {
        upload(*cached.texture, *bitmap);
        cached.version = bitmap->version;
    }
    return *cached.texture;
}

void UiRenderer::flush(const Texture& texture) {
    if (vertices_.empty()) return;
    // Looking up the next quad's texture may have uploaded, and so bound, another one since these
    // vertices were gathered.
    texture.bind(0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

void UiRenderer::draw(const ui::DrawList& list, glm::ivec2 viewport) {
    // Done before the early return, so that textures of dead bitmaps are freed even when there is
    // nothing to draw.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.bitmap.expired(); });
    if (list.quads.empty()) return;
    glViewport(0, 0, viewport.x, viewport.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has a source factor of one: a half-opaque quad over a clear target leaves 0.5, where
    // the colour's factor would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    GlProgram::set(uScreen_, glm::vec2(viewport));
    GlProgram::set(uTexture_, 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    const Texture* current = nullptr;
    for (const ui::Quad& q : list.quads) {
        const Texture& texture = textureFor(q.bitmap);
        // Order decides what covers what, so quads are not regrouped: textures A, B, A take three
        // draws.
        if (current && current != &texture) flush(*current);
        current = &texture;
        const auto corner = q.drawnCorners();
        UiVertex a{corner[0], q.uvMin, q.color};
        UiVertex b{corner[1], {q.uvMax.x, q.uvMin.y}, q.color};
        UiVertex c{corner[2], q.uvMax, q.color};
        UiVertex d{corner[3], {q.uvMin.x, q.uvMax.y}, q.color};
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    // The last run has no change of texture after it to flush it.
    if (current) flush(*current);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

} // namespace eng
