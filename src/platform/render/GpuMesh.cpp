/*
 * Uploads triangles into GL buffers behind one vertex array and draws them, either whole and
 * instanced or as chosen runs of indices. The constructors record the buffer layout in `vao_`, so
 * `bind` alone brings it back; the draw methods do not bind and rely on the caller having done so.
 * Baked corners are first squeezed by `PackedBakedVertex::pack`, and the attribute formats of the
 * matching constructor make GL widen them to floats again. Creating, drawing and destroying need
 * the GL context current.
 */
#include "platform/render/GpuMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/gtc/packing.hpp>

namespace eng {

GpuMesh::GpuMesh(const MeshData& data)
    : indexCount_(static_cast<int>(data.indices.size())), min_(data.boundsMin()), max_(data.boundsMax()) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array itself remembers the index buffer, so this must happen while `vao_` is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Unbound so that a later index buffer binding elsewhere cannot change this mesh.
    glBindVertexArray(0);
}

// The first constructor makes the vertex array and uploads the corners; this adds a third buffer
// to it. GL fetches tint i for corner i, so `tints` needs an entry for each vertex, in the same
// order.
GpuMesh::GpuMesh(const MeshData& data, const std::vector<VertexTint>& tints) : GpuMesh(data) {
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffers_[2]);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[2]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tints.size() * sizeof(VertexTint)), tints.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(VertexTint));
    glEnableVertexAttribArray(12);
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VertexTint, color)));
    glEnableVertexAttribArray(13);
    glVertexAttribPointer(13, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VertexTint, emissive)));
    glBindVertexArray(0);
}

namespace {

// Maps -1..1 to -511..511 in ten bits of two's complement: -1 becomes 0x201. Without the mask the
// sign bits of a negative value would spill into the neighbouring components.
std::uint32_t signedTenBits(float v) {
    const auto q = static_cast<std::int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
    return static_cast<std::uint32_t>(q) & 0x3FFu;
}

// Maps 0..1 to 0..65535, rounding to nearest: 0.5 becomes 32768. Values outside are clamped, not
// wrapped.
std::uint16_t unsignedSixteenBits(float v) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f));
}

void halves(const float* from, int count, std::uint16_t* to) {
    for (int i = 0; i < count; ++i) to[i] = static_cast<std::uint16_t>(glm::packHalf1x16(from[i]));
}

} // namespace

PackedBakedVertex PackedBakedVertex::pack(const BakedVertex& v) {
    PackedBakedVertex p;
    p.position = v.position;
    // x takes bits 0 to 9, y 10 to 19 and z 20 to 29, the order GL_INT_2_10_10_10_REV expects. The
    // normal (0, 1, 0) gives 511 << 10, or 0x7FC00.
    p.normal = signedTenBits(v.normal.x) | signedTenBits(v.normal.y) << 10 | signedTenBits(v.normal.z) << 20;
    p.uv = v.uv;
    p.lightUv[0] = unsignedSixteenBits(v.lightUv.x);
    p.lightUv[1] = unsignedSixteenBits(v.lightUv.y);
    halves(&v.tint[0], 4, p.tint);
    halves(&v.light[0], 3, p.light);
    halves(&v.glow[0], 3, p.glow);
    return p;
}

GpuMesh::GpuMesh(const std::vector<PackedBakedVertex>& vertices, const std::vector<std::uint32_t>& indices)
    : indexCount_(static_cast<int>(indices.size())) {
    if (!vertices.empty()) {
        // Starts at a real corner, since starting at zero would stretch the bounds to the origin.
        // An empty mesh keeps zero bounds.
        min_ = max_ = vertices.front().position;
        for (const PackedBakedVertex& v : vertices) {
            min_ = glm::min(min_, v.position);
            max_ = glm::max(max_, v.position);
        }
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedBakedVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(PackedBakedVertex));
    // With `normalised` GL divides integers back into -1..1 or 0..1, undoing the scaling done in
    // `pack`; floats and half floats are passed as they are.
    auto attribute = [&](GLuint location, GLint size, GLenum type, bool normalised, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalised ? GL_TRUE : GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, false, offsetof(PackedBakedVertex, position));
    // GL accepts this packed type only with four components; the top two bits stay zero.
    attribute(1, 4, GL_INT_2_10_10_10_REV, true, offsetof(PackedBakedVertex, normal));
    attribute(2, 2, GL_FLOAT, false, offsetof(PackedBakedVertex, uv));
    attribute(12, 4, GL_HALF_FLOAT, false, offsetof(PackedBakedVertex, tint));
    attribute(13, 3, GL_HALF_FLOAT, false, offsetof(PackedBakedVertex, glow));
    attribute(14, 2, GL_UNSIGNED_SHORT, true, offsetof(PackedBakedVertex, lightUv));
    attribute(15, 3, GL_HALF_FLOAT, false, offsetof(PackedBakedVertex, light));
    glBindVertexArray(0);
}

// Binding the vertex array also brings back its index buffer, so the upload lands in
// `buffers_[1]`. The new indices must refer to the corners already uploaded.
void GpuMesh::setIndices(const std::vector<std::uint32_t>& indices) {
    indexCount_ = static_cast<int>(indices.size());
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    // `buffers_[2]` is 0 for meshes without tints, and GL ignores the name 0.
    glDeleteBuffers(3, buffers_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::bind() const {
    glBindVertexArray(vao_);
}

void GpuMesh::drawRanges(const std::vector<IndexRange>& ranges) const {
    if (!epoxy_is_desktop_gl()) {  // OpenGL ES has no multi-draw
        for (const IndexRange& r : ranges)
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(std::uintptr_t{r.first} * sizeof(std::uint32_t)));
        return;
    }
    // Kept between calls so that their memory is reused instead of allocated for each draw.
    static thread_local std::vector<GLsizei> counts;
    static thread_local std::vector<const void*> offsets;
    counts.clear();
    offsets.clear();
    for (const IndexRange& r : ranges) {
        counts.push_back(static_cast<GLsizei>(r.count));
        offsets.push_back(reinterpret_cast<const void*>(std::uintptr_t{r.first} * sizeof(std::uint32_t)));
    }
    glMultiDrawElements(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets.data(), static_cast<GLsizei>(ranges.size()));
}

void GpuMesh::drawInstances(int count) const {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

} // namespace eng
