#include "platform/render/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

// In front of the near plane, in clip space (OpenGL's depth range of -w to w).
float nearSide(const glm::vec4& v) { return v.z + v.w; }

// A box's corners in clip space.
std::array<glm::vec4, 8> clipCorners(const glm::mat4& viewProj, const glm::vec3& boxMin, const glm::vec3& boxMax) {
    std::array<glm::vec4, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = viewProj * glm::vec4((i & 1) ? boxMax.x : boxMin.x, (i & 2) ? boxMax.y : boxMin.y,
                                          (i & 4) ? boxMax.z : boxMin.z, 1.0f);
    return corners;
}

} // namespace

void OcclusionBuffer::begin(const glm::mat4& viewProj) {
    viewProj_ = viewProj;
    std::fill(drawn_.begin(), drawn_.end(), 0.0f);
    ready_ = false;
}

void OcclusionBuffer::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const std::array<glm::vec4, 3> clip = {viewProj_ * glm::vec4(a, 1.0f), viewProj_ * glm::vec4(b, 1.0f),
                                           viewProj_ * glm::vec4(c, 1.0f)};
    int inFront = 0;
    for (const glm::vec4& v : clip) inFront += nearSide(v) >= 0.0f ? 1 : 0;
    if (inFront == 0) return;
    if (inFront == 3) {
        rasterize(clip[0], clip[1], clip[2]);
        return;
    }
    // Cut away what lies before the near plane: a triangle or a quad is left.
    std::array<glm::vec4, 4> kept;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const glm::vec4& from = clip[i];
        const glm::vec4& to = clip[(i + 1) % 3];
        float df = nearSide(from), dt = nearSide(to);
        if (df >= 0.0f) kept[count++] = from;
        if ((df >= 0.0f) != (dt >= 0.0f)) kept[count++] = from + (to - from) * (df / (df - dt));
    }
    rasterize(kept[0], kept[1], kept[2]);
    if (count == 4) rasterize(kept[0], kept[2], kept[3]);
}

glm::vec3 OcclusionBuffer::toScreen(const glm::vec4& clip) {
    float inverse = 1.0f / clip.w;
    return glm::vec3((clip.x * inverse * 0.5f + 0.5f) * kWidth + 1.0f, (clip.y * inverse * 0.5f + 0.5f) * kHeight + 1.0f,
                     inverse);
}

void OcclusionBuffer::rasterize(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c) {
    const glm::vec3 p0 = toScreen(a), p1 = toScreen(b), p2 = toScreen(c);
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    // Facing away (anticlockwise on screen, as the mirrored view turns inward faces), edge on,
    // or not a number: the renderer does not draw it either.
    if (!(area < -1e-6f)) return;
    const float scale = -1.0f / area;

    float minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    float minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    int x0 = std::max(0, static_cast<int>(std::ceil(minX - 0.5f)));
    int x1 = std::min(kStride - 1, static_cast<int>(std::floor(maxX - 0.5f)));
    int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
    int y1 = std::min(kRows - 1, static_cast<int>(std::floor(maxY - 0.5f)));
    if (x0 > x1 || y0 > y1) return;

    // Edge functions, positive inside, as planes over the pixel grid.
    struct Edge {
        float dx, dy, at;  // value = at + dx * x + dy * y
        float crossing;    // -1 / dx: times a row's `at`, where the value along the row is 0
    };
    auto edge = [&](const glm::vec3& from, const glm::vec3& to) {
        Edge e{to.y - from.y, from.x - to.x, 0.0f, 0.0f};
        e.at = -(e.dx * from.x + e.dy * from.y);
        e.crossing = e.dx != 0.0f ? -1.0f / e.dx : 0.0f;
        return e;
    };
    // Each edge is across from the corner of the same index.
    const Edge edges[3] = {edge(p1, p2), edge(p2, p0), edge(p0, p1)};
    // The inverse depth from the corners' weights, each edge's value over twice the area.
    const float dDx = (edges[0].dx * p0.z + edges[1].dx * p1.z + edges[2].dx * p2.z) * scale;
    const float dDy = (edges[0].dy * p0.z + edges[1].dy * p1.z + edges[2].dy * p2.z) * scale;
    const float dAt = (edges[0].at * p0.z + edges[1].at * p1.z + edges[2].at * p2.z) * scale;

    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // Each edge bounds the row's pixel centres on one side; the span between is inside.
        float from = static_cast<float>(x0) + 0.5f, to = static_cast<float>(x1) + 0.5f;
        for (const Edge& e : edges) {
            float at = e.at + e.dy * cy;
            if (e.dx > 0.0f)
                from = std::max(from, at * e.crossing);
            else if (e.dx < 0.0f)
                to = std::min(to, at * e.crossing);
            else if (at < 0.0f)
                to = -1.0f;
        }
        if (!(from <= to)) continue;
        const int first = std::max(x0, static_cast<int>(std::ceil(from - 0.5f)));
        const int last = std::min(x1, static_cast<int>(std::floor(to - 0.5f)));
        float* row = &drawn_[static_cast<std::size_t>(y) * kStride];
        float depth = dAt + dDy * cy + dDx * (static_cast<float>(first) + 0.5f);
        for (int x = first; x <= last; ++x, depth += dDx) row[x] = std::max(row[x], depth);
    }
}

void OcclusionBuffer::finish() {
    // A pixel keeps the farthest of the nine surfaces around it: with a surface at all nine
    // centres, the pixel's whole area lies between them. Rows first, then columns.
    for (int y = 0; y < kRows; ++y) {
        const float* in = &drawn_[static_cast<std::size_t>(y) * kStride];
        float* out = &across_[static_cast<std::size_t>(y) * kStride];
        for (int x = 1; x <= kWidth; ++x) out[x] = std::min({in[x - 1], in[x], in[x + 1]});
    }
    for (int y = 1; y <= kHeight; ++y) {
        const float* above = &across_[static_cast<std::size_t>(y - 1) * kStride];
        const float* here = above + kStride;
        const float* below = here + kStride;
        float* out = &shrunk_[static_cast<std::size_t>(y) * kStride];
        for (int x = 1; x <= kWidth; ++x) out[x] = std::min({above[x], here[x], below[x]});
    }
    ready_ = true;
}

bool OcclusionBuffer::outsideView(const glm::vec3& boxMin, const glm::vec3& boxMax) const {
    // Each bit a side of the view (left, right, bottom, top, near, far) a corner is beyond.
    unsigned beyondAll = 0x3f;
    for (const glm::vec4& v : clipCorners(viewProj_, boxMin, boxMax)) {
        unsigned beyond = (v.x < -v.w ? 1u : 0u) | (v.x > v.w ? 2u : 0u) | (v.y < -v.w ? 4u : 0u) |
                          (v.y > v.w ? 8u : 0u) | (v.z < -v.w ? 16u : 0u) | (v.z > v.w ? 32u : 0u);
        beyondAll &= beyond;
    }
    return beyondAll != 0;
}

bool OcclusionBuffer::hidden(const glm::vec3& boxMin, const glm::vec3& boxMax) const {
    if (!ready_) return false;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, nearest = 0.0f;
    for (const glm::vec4& v : clipCorners(viewProj_, boxMin, boxMax)) {
        if (!(nearSide(v) > 0.0f)) return false;
        const glm::vec3 p = toScreen(v);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        nearest = std::max(nearest, p.z);
    }
    // Every pixel the box's outline touches, on screen.
    int x0 = std::max(1, static_cast<int>(std::floor(minX))), x1 = std::min(kWidth, static_cast<int>(std::floor(maxX)));
    int y0 = std::max(1, static_cast<int>(std::floor(minY))), y1 = std::min(kHeight, static_cast<int>(std::floor(maxY)));
    if (x0 > x1 || y0 > y1) return false;  // off screen: for the view's own culling
    for (int y = y0; y <= y1; ++y) {
        const float* row = &shrunk_[static_cast<std::size_t>(y) * kStride];
        for (int x = x0; x <= x1; ++x)
            if (!(row[x] > nearest)) return false;
    }
    return true;
}

} // namespace eng
