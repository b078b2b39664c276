/*
 * Answers the bake's ray queries with a binary tree of boxes over triangles. `add` collects the
 * triangles, `build` sorts their indices into leaves and copies the triangles in that order, and
 * `occluded` and `closest` walk the tree through the shared `trace`. A triangle added after
 * `build` is not met by rays until the tree is built again. Hits report the index `add` returned,
 * not the position in the leaves.
 */
#include "bake/RayScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bake {

namespace {

constexpr std::size_t kLeafSize = 4;

} // namespace

// Keeps one corner and two edges, the form the intersection test in `trace` needs. The index stays
// valid through `build`, which reorders `order_` and leaves `triangles_` alone.
int RayScene::add(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    triangles_.push_back({a, b - a, c - a});
    return static_cast<int>(triangles_.size() - 1);
}

void RayScene::build() {
    nodes_.clear();
    order_.resize(triangles_.size());
    std::vector<glm::vec3> centres(triangles_.size());
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        order_[i] = static_cast<std::uint32_t>(i);
        const Triangle& t = triangles_[i];
        // The mean of the three corners, written with edges: a + (ab + ac) / 3. It decides only
        // the side of a split; the boxes are made from the corners.
        centres[i] = t.a + (t.ab + t.ac) / 3.0f;
    }
    if (!triangles_.empty()) buildNode(order_, 0, order_.size(), centres);
    ordered_.clear();
    // `ordered_[i]` and `order_[i]` must describe the same triangle: `trace` tests the first and
    // reports the second.
    for (std::uint32_t i : order_) ordered_.push_back(triangles_[i]);
    // The root is node 0 and its box spans every triangle. With no triangles there is no root, and
    // the bounds keep their previous values.
    if (!nodes_.empty()) {
        sceneMin_ = nodes_[0].min;
        sceneMax_ = nodes_[0].max;
    }
}

// Builds the subtree over items [begin, end), reordering that range in place so that each leaf
// covers a contiguous run, and returns its node index. Nodes are reached by index throughout,
// because the recursive calls grow `nodes_` and may move its storage.
std::uint32_t RayScene::buildNode(std::vector<std::uint32_t>& items, std::size_t begin, std::size_t end,
                                  const std::vector<glm::vec3>& centres) {
    auto index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({});
    // An inverted box is the neutral start for min and max: the first point replaces both ends.
    // The upper end needs -max(), as min() of a float is the smallest positive normal value.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    glm::vec3 centreLo = lo, centreHi = hi;
    for (std::size_t i = begin; i < end; ++i) {
        const Triangle& t = triangles_[items[i]];
        for (const glm::vec3& p : {t.a, t.a + t.ab, t.a + t.ac}) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        centreLo = glm::min(centreLo, centres[items[i]]);
        centreHi = glm::max(centreHi, centres[items[i]]);
    }
    nodes_[index].min = lo;
    nodes_[index].max = hi;
    glm::vec3 extent = centreHi - centreLo;
    int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    // When all centres coincide no plane can part them, so such a range becomes one leaf even
    // above `kLeafSize`. This also keeps `binOf` from dividing by zero.
    if (end - begin <= kLeafSize || extent[axis] <= 0.0f) {
        nodes_[index].first = static_cast<std::uint32_t>(begin);
        nodes_[index].count = static_cast<std::uint32_t>(end - begin);
        return index;
    }
    // Split where the surface-area heuristic says, among a few planes across the longest side
    // of the centres; the order of equal keys does not matter, as the plane decides.
    constexpr int kBins = 12;
    struct Bin {
        glm::vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
        int count = 0;
    };
    Bin bins[kBins];
    auto binOf = [&](std::uint32_t item) {
        // Maps a centre to one of 12 equal slices: at a quarter of the extent, 0.25 * 12 gives bin
        // 3. The largest centre gives 12, which the clamp brings back to 11.
        int b = static_cast<int>((centres[item][axis] - centreLo[axis]) / extent[axis] * kBins);
        return std::clamp(b, 0, kBins - 1);
    };
    for (std::size_t i = begin; i < end; ++i) {
        Bin& b = bins[binOf(items[i])];
        const Triangle& t = triangles_[items[i]];
        for (const glm::vec3& p : {t.a, t.a + t.ab, t.a + t.ac}) {
            b.lo = glm::min(b.lo, p);
            b.hi = glm::max(b.hi, p);
        }
        ++b.count;
    }
    auto area = [](const glm::vec3& lo, const glm::vec3& hi) {
        // Half the surface of the box; the missing factor of 2 is common to all costs and changes
        // no comparison. A 2 x 3 x 4 box gives 6 + 12 + 8 = 26. The clamp turns the inverted box
        // of an empty bin into 0.
        glm::vec3 d = glm::max(hi - lo, glm::vec3(0.0f));
        return d.x * d.y + d.y * d.z + d.z * d.x;
    };
    // `rightCost[b]` is the cost of bins b to 11 together, swept from the right so that the loop
    // below gets each plane's two sides in one pass.
    float rightCost[kBins] = {};
    {
        Bin acc;
        for (int b = kBins - 1; b > 0; --b) {
            acc.lo = glm::min(acc.lo, bins[b].lo);
            acc.hi = glm::max(acc.hi, bins[b].hi);
            acc.count += bins[b].count;
            rightCost[b] = acc.count ? area(acc.lo, acc.hi) * static_cast<float>(acc.count) : 0.0f;
        }
    }
    int split = 0;
    float bestCost = std::numeric_limits<float>::max();
    Bin left;
    for (int b = 0; b + 1 < kBins; ++b) {
        left.lo = glm::min(left.lo, bins[b].lo);
        left.hi = glm::max(left.hi, bins[b].hi);
        left.count += bins[b].count;
        float cost = (left.count ? area(left.lo, left.hi) * static_cast<float>(left.count) : 0.0f) + rightCost[b + 1];
        // Both sides must hold a triangle, otherwise a child would repeat its parent's range and
        // the recursion would not shrink. `split` is the first bin of the right side: a best plane
        // after bin 3 gives 4.
        if (left.count > 0 && left.count < static_cast<int>(end - begin) && cost < bestCost) {
            bestCost = cost;
            split = b + 1;
        }
    }
    std::size_t middle;
    if (split == 0) {
        middle = begin + (end - begin) / 2;  // every centre in one bin: halve in order
    } else {
        auto at = std::stable_partition(items.begin() + static_cast<std::ptrdiff_t>(begin),
                                        items.begin() + static_cast<std::ptrdiff_t>(end),
                                        [&](std::uint32_t item) { return binOf(item) < split; });
        middle = static_cast<std::size_t>(at - items.begin());
    }
    // The first child's index needs no storing: its node is the next one pushed, so it is `index +
    // 1`. Building the second child first would break the step to the first child in `trace`.
    buildNode(items, begin, middle, centres);
    std::uint32_t second = buildNode(items, middle, end, centres);
    nodes_[index].first = second;
    nodes_[index].count = 0;
    return index;
}

// Walks the tree with an explicit stack. With `anyHit` it returns at the first triangle found and
// never touches `hit`, so `occluded` may pass null; otherwise it keeps shortening `best` until the
// nearest hit remains.
template <bool anyHit>
bool RayScene::trace(const glm::vec3& from, const glm::vec3& direction, float maxDistance, RayHit* hit) const {
    if (nodes_.empty()) return false;
    glm::vec3 inverse;
    // A large finite value stands in for 1/0: with infinity, a ray starting exactly on a box plane
    // would compute 0 * infinity, which is NaN.
    for (int i = 0; i < 3; ++i)
        inverse[i] = direction[i] != 0.0f ? 1.0f / direction[i] : std::numeric_limits<float>::max();
    float best = maxDistance;
    bool found = false;
    std::uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    auto entry = [&](const Node& n) {
        glm::vec3 t0 = (n.min - from) * inverse, t1 = (n.max - from) * inverse;
        glm::vec3 near = glm::min(t0, t1), far = glm::max(t0, t1);
        // Clamping to 0 lets a ray start inside a box, and clamping to `best` drops boxes that
        // begin beyond the nearest hit so far. Infinity marks a miss.
        float enter = std::max({near.x, near.y, near.z, 0.0f});
        float leave = std::min({far.x, far.y, far.z, best});
        return enter <= leave ? enter : std::numeric_limits<float>::infinity();
    };
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (n.count > 0) {
            for (std::uint32_t i = n.first; i < n.first + n.count; ++i) {
                const Triangle& t = ordered_[i];
                glm::vec3 p = glm::cross(direction, t.ac);
                float det = glm::dot(t.ab, p);
                // A determinant near zero means a ray parallel to the triangle or a triangle
                // without area; dividing by it would give meaningless weights.
                if (std::fabs(det) < 1e-12f) continue;
                float invDet = 1.0f / det;
                glm::vec3 s = from - t.a;
                float u = glm::dot(s, p) * invDet;
                if (u < 0.0f || u > 1.0f) continue;
                glm::vec3 q = glm::cross(s, t.ab);
                float v = glm::dot(direction, q) * invDet;
                if (v < 0.0f || u + v > 1.0f) continue;
                float d = glm::dot(t.ac, q) * invDet;
                // The lower bound keeps a ray from meeting the surface it starts on. The upper one
                // is exclusive, so a triangle exactly at `maxDistance` does not count.
                if (d <= 1e-5f || d >= best) continue;
                if constexpr (anyHit) return true;
                best = d;
                found = true;
                hit->distance = d;
                hit->triangle = static_cast<int>(order_[i]);
                hit->u = u;
                hit->v = v;
                // The corners wind so that cross(ab, ac) points out: a ray along it meets the back.
                hit->backFace = det < 0.0f;
            }
            continue;
        }
        std::uint32_t a = static_cast<std::uint32_t>(&n - nodes_.data()) + 1;
        std::uint32_t b = n.first;
        float ta = entry(nodes_[a]), tb = entry(nodes_[b]);
        // The nearer child is searched first: it is pushed last.
        if (ta > tb) {
            std::swap(a, b);
            std::swap(ta, tb);
        }
        if (tb != std::numeric_limits<float>::infinity() && top < 63) stack[top++] = b;
        if (ta != std::numeric_limits<float>::infinity() && top < 63) stack[top++] = a;
    }
    return found;
}

bool RayScene::occluded(const glm::vec3& from, const glm::vec3& direction, float maxDistance) const {
    return trace<true>(from, direction, maxDistance, nullptr);
}

bool RayScene::closest(const glm::vec3& from, const glm::vec3& direction, float maxDistance, RayHit& hit) const {
    return trace<false>(from, direction, maxDistance, &hit);
}

} // namespace bake
