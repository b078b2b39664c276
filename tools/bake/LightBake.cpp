/*
 * Bakes a static scene's light into a lightmap and per-vertex colours, and returns them with the
 * geometry merged into meshes. `run` drives the stages in a fixed order: pieces become flat charts
 * or vertex-lit corners, charts get their place in the lightmap, direct light is computed, one
 * bounce of it is added, and the result is written out. Each stage reads arrays that an earlier
 * one sized or filled, so the order matters. Parallel loops write only the element they were given
 * and seed a Sampler from its index, so thread count does not change the result.
 */
#include "bake/LightBake.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <numeric>
#include <thread>
#include <tuple>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/DirectLight.h"

namespace bake {

namespace {

// Faces no larger than this (metres) are lit per vertex: a texel rectangle would be mostly edge.
constexpr float kSmallestChart = 0.3f;
constexpr int kLargestChart = 256;
// Sample points sit this far in front of their surface.
constexpr float kSurfaceOffset = 0.01f;
// A texel whose rays meet the inside of solid geometry this often lies within it.
constexpr int kOpenRays = 8;
constexpr int kClosedHits = 2;
// Back faces further away than this do not count towards closing a point.
constexpr float kOpenReach = 2.0f;
constexpr float kBounceReach = 60.0f;

// Where a vertex-lit corner is sampled: a little in front of it and towards the piece's middle,
// off the edges it shares with the geometry it touches.
glm::vec3 cornerPoint(const BakePiece& piece, const eng::BakedVertex& v) {
    return v.position + v.normal * kSurfaceOffset + (piece.centre - v.position) * 0.02f;
}

// A mesh not named here leaves `largest` at 0 in makeCharts and so is lit per vertex whatever its
// size.
bool flat(const std::string& mesh) { return mesh == "box" || mesh == "plane" || mesh == "quad"; }

// Doubles the width from 64 until its square holds the texels plus a quarter for packing waste, or
// `largest` is reached: 10000 texels need 12500, so 64 (4096) is too small and 128 (16384) is
// taken.
int widthFor(long long texels, int largest) {
    int w = 64;
    while (w < largest && static_cast<long long>(w) * w < texels * 5 / 4) w *= 2;
    return w;
}

// Whether a point sits inside solid geometry: its rays meet back faces.
bool enclosed(const RayScene& rays, const glm::vec3& point, const glm::vec3& normal, Sampler& sampler) {
    int closed = 0;
    // Stops at the second back face, so a buried point may cost two rays while an open one costs
    // all eight.
    for (int i = 0; i < kOpenRays && closed < kClosedHits; ++i) {
        glm::vec3 dir = glm::dot(normal, normal) > 0.0f ? sampler.hemisphere(normal) : sampler.sphere();
        RayHit hit;
        if (rays.closest(point, dir, kOpenReach, hit) && hit.backFace) ++closed;
    }
    return closed >= kClosedHits;
}

} // namespace

// Hands out indices in blocks of 64 from a shared counter, with the calling thread working too. It
// returns after every thread has joined, so callers can read the results at once. `work` runs on
// several threads in no fixed order and must not write to what another index uses.
void parallelFor(int count, int threads, const std::function<void(int)>& work) {
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Small jobs get fewer threads: 200 items use at most 3, and fewer than 128 run on the caller
    // alone.
    threads = std::min(threads, std::max(1, count / 64));
    std::atomic<int> next{0};
    auto run = [&]() {
        for (;;) {
            int begin = next.fetch_add(64);
            if (begin >= count) return;
            for (int i = begin; i < std::min(count, begin + 64); ++i) work(i);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (std::thread& t : pool) t.join();
}

LightBake::LightBake(const StaticScene& scene, Settings settings) : scene_(scene), settings_(settings) {}

// Sorts every piece into one of two kinds: charts on the lightmap, or corners lit per vertex. A
// non-empty vertexLight_ entry marks the second kind, and lightAt and output test for it. The
// lists are reset first because `run` calls this again with a lower density.
void LightBake::makeCharts(float density) {
    charts_.clear();
    corners_.clear();
    vertexLight_.assign(scene_.pieces.size(), {});
    for (std::uint32_t p = 0; p < scene_.pieces.size(); ++p) {
        const BakePiece& piece = scene_.pieces[p];
        std::vector<Chart> faces;
        float largest = 0.0f;
        if (flat(piece.mesh)) {
            std::map<std::tuple<long, long, long>, std::size_t> faceOf;
            for (std::uint32_t i = 0; i < piece.vertices.size(); ++i) {
                glm::vec3 n = piece.vertices[i].normal;
                // Rounding to thousandths groups normals that differ by float noise: 0.99998 and 1
                // both give 1000.
                auto key = std::make_tuple(std::lround(n.x * 1000.0f), std::lround(n.y * 1000.0f), std::lround(n.z * 1000.0f));
                auto [it, added] = faceOf.try_emplace(key, faces.size());
                if (added) faces.push_back(Chart{p, {}, {}, {}, {}, n, {}, {}, {}});
                faces[it->second].vertices.push_back(i);
            }
            for (Chart& c : faces) {
                const glm::vec3& p0 = piece.vertices[c.vertices[0]].position;
                glm::vec3 edge(0.0f);
                for (std::uint32_t i : c.vertices) {
                    glm::vec3 e = piece.vertices[i].position - p0;
                    // Taking out the part along the normal keeps the u axis in the plane of the
                    // face.
                    e -= c.normal * glm::dot(e, c.normal);
                    if (glm::dot(e, e) > 1e-10f) {
                        edge = e;
                        break;
                    }
                }
                // With all vertices in one spot there is no axis to build; `texels` stays 0 and
                // the last loop leaves the chart out.
                if (glm::dot(edge, edge) <= 1e-10f) continue;
                c.u = glm::normalize(edge);
                c.v = glm::normalize(glm::cross(c.normal, c.u));
                glm::vec2 lo(1e30f), hi(-1e30f);
                for (std::uint32_t i : c.vertices) {
                    glm::vec3 d = piece.vertices[i].position - p0;
                    glm::vec2 q(glm::dot(d, c.u), glm::dot(d, c.v));
                    lo = glm::min(lo, q);
                    hi = glm::max(hi, q);
                }
                // The first vertex need not be the lowest corner: if the face runs from -2 to 3
                // along u, the origin moves back by 2 and the extent is 5.
                c.origin = p0 + c.u * lo.x + c.v * lo.y;
                c.extent = hi - lo;
                largest = std::max({largest, c.extent.x, c.extent.y});
                // One texel more than the steps, because the first and last texel centres sit on
                // the face's edges: 2 m at 8 texels per metre gives 17. A very long face stops at
                // kLargestChart and gets coarser texels.
                c.texels = glm::clamp(glm::ivec2(glm::ceil(c.extent * density)) + 1, glm::ivec2(2), glm::ivec2(kLargestChart));
            }
        }
        // The longest side over all faces decides for the whole piece, so a thin but long box
        // stays on the lightmap with its narrow faces.
        if (largest < kSmallestChart) {
            vertexLight_[p].assign(piece.vertices.size(), glm::vec3(0.0f));
            for (std::uint32_t i = 0; i < piece.vertices.size(); ++i) corners_.emplace_back(p, i);
            continue;
        }
        for (Chart& c : faces)
            if (c.texels.x > 0) charts_.push_back(std::move(c));
    }
}

// Places charts in rows, tallest first, so the first chart of a row sets its height and little is
// wasted above the others. The stable sort keeps equal sizes in their original order, which gives
// the same layout at every run.
void LightBake::pack() {
    std::vector<std::size_t> order(charts_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const glm::ivec2 &ta = charts_[a].texels, &tb = charts_[b].texels;
        return ta.y > tb.y || (ta.y == tb.y && ta.x > tb.x);
    });
    long long total = 0;
    for (const Chart& c : charts_) total += static_cast<long long>(c.texels.x) * c.texels.y;
    width_ = widthFor(total, settings_.lightmapWidth);
    glm::ivec2 cursor(0);
    int row = 0;
    for (std::size_t i : order) {
        Chart& c = charts_[i];
        // With a width of 128 and the cursor at 100, a chart 40 wide starts the next row.
        if (cursor.x + c.texels.x > width_) {
            cursor = {0, cursor.y + row};
            row = 0;
        }
        c.at = cursor;
        cursor.x += c.texels.x;
        row = std::max(row, c.texels.y);
    }
    // Without charts the lightmap still gets one row, so its size is never zero.
    height_ = std::max(1, cursor.y + row);

    // -1 marks texels that no chart covers; the baking loops skip them.
    texelChart_.assign(static_cast<std::size_t>(width_) * height_, -1);
    vertexTexel_.assign(scene_.pieces.size(), {});
    for (std::size_t ci = 0; ci < charts_.size(); ++ci) {
        const Chart& c = charts_[ci];
        for (int y = 0; y < c.texels.y; ++y)
            for (int x = 0; x < c.texels.x; ++x)
                texelChart_[static_cast<std::size_t>((c.at.y + y) * width_ + c.at.x + x)] = static_cast<int>(ci);
        const BakePiece& piece = scene_.pieces[c.piece];
        std::vector<glm::vec2>& texels = vertexTexel_[c.piece];
        texels.resize(piece.vertices.size());
        for (std::uint32_t i : c.vertices) {
            glm::vec3 d = piece.vertices[i].position - c.origin;
            glm::vec2 f(c.extent.x > 0.0f ? glm::dot(d, c.u) / c.extent.x : 0.0f,
                        c.extent.y > 0.0f ? glm::dot(d, c.v) / c.extent.y : 0.0f);
            // The half texel aims at centres, so filtering at a face's edge does not mix in the
            // neighbouring chart: a chart at x = 10 with 17 texels maps its ends to 10.5 and 26.5.
            texels[i] = glm::vec2(c.at) + 0.5f + glm::clamp(f, 0.0f, 1.0f) * glm::vec2(c.texels - 1);
        }
    }
}

// The inverse of the mapping in `pack`, from a texel back to its point on the face. The texel must
// belong to a chart, since -1 would index outside charts_; callers check this first.
glm::vec3 LightBake::texelPosition(int texel) const {
    const Chart& c = charts_[static_cast<std::size_t>(texelChart_[static_cast<std::size_t>(texel)])];
    glm::vec2 local(texel % width_ - c.at.x, texel / width_ - c.at.y);
    glm::vec2 f = local / glm::vec2(glm::max(c.texels - 1, glm::ivec2(1)));
    return c.origin + c.u * (f.x * c.extent.x) + c.v * (f.y * c.extent.y);
}

void LightBake::bakeDirect() {
    DirectLight direct(scene_);
    texelLight_.assign(texelChart_.size(), glm::vec3(0.0f));
    texelOpen_.assign(texelChart_.size(), 0);
    parallelFor(static_cast<int>(texelChart_.size()), settings_.threads, [&](int t) {
        int chart = texelChart_[static_cast<std::size_t>(t)];
        if (chart < 0) return;
        const glm::vec3& n = charts_[static_cast<std::size_t>(chart)].normal;
        glm::vec3 p = texelPosition(t) + n * kSurfaceOffset;
        Sampler sampler(static_cast<std::uint64_t>(t));
        // A closed texel stays black with its open flag at 0, to be filled later from its
        // neighbours.
        if (enclosed(scene_.rays, p, n, sampler)) return;
        texelOpen_[static_cast<std::size_t>(t)] = 1;
        texelLight_[static_cast<std::size_t>(t)] = direct.irradiance(p, n, sampler);
    });
    // Bytes and not vector<bool>, whose packed bits cannot be written by several threads at once.
    std::vector<std::uint8_t> open(corners_.size(), 0);
    parallelFor(static_cast<int>(corners_.size()), settings_.threads, [&](int c) {
        auto [p, i] = corners_[static_cast<std::size_t>(c)];
        const BakePiece& piece = scene_.pieces[p];
        const eng::BakedVertex& v = piece.vertices[i];
        glm::vec3 point = cornerPoint(piece, v);
        // The piece goes in the upper half and the vertex in the lower, so no two corners share a
        // seed.
        Sampler sampler((static_cast<std::uint64_t>(p) << 32) ^ 0x5bd1e995u ^ i);
        if (enclosed(scene_.rays, point, v.normal, sampler)) return;
        open[static_cast<std::size_t>(c)] = 1;
        vertexLight_[p][i] = direct.irradiance(point, v.normal, sampler);
    });
    // Corners buried in other geometry take the mean of their piece's open ones.
    std::vector<glm::vec3> sum(scene_.pieces.size(), glm::vec3(0.0f));
    std::vector<int> count(scene_.pieces.size(), 0);
    for (std::size_t c = 0; c < corners_.size(); ++c)
        if (open[c]) {
            sum[corners_[c].first] += vertexLight_[corners_[c].first][corners_[c].second];
            ++count[corners_[c].first];
        }
    for (std::size_t c = 0; c < corners_.size(); ++c) {
        auto [p, i] = corners_[c];
        // A piece without a single open corner stays black, which also avoids a division by zero.
        if (!open[c]) vertexLight_[p][i] = count[p] ? sum[p] / static_cast<float>(count[p]) : glm::vec3(0.0f);
    }
}

// Grows light into closed texels by one ring per pass, each taking the mean of its known
// neighbours, until a pass adds nothing. `known` is a copy, so texelOpen_ still tells which texels
// were really sampled. A chart with no open texel gives no start and is left as it was.
void LightBake::fillClosedTexels() {
    std::vector<std::uint8_t> known = texelOpen_;
    std::vector<std::pair<std::size_t, glm::vec3>> filled;
    for (bool changed = true; changed;) {
        changed = false;
        filled.clear();
        for (std::size_t t = 0; t < texelChart_.size(); ++t) {
            if (texelChart_[t] < 0 || known[t]) continue;
            int x = static_cast<int>(t % static_cast<std::size_t>(width_)), y = static_cast<int>(t / static_cast<std::size_t>(width_));
            glm::vec3 sum(0.0f);
            int count = 0;
            for (glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                int nx = x + d.x, ny = y + d.y;
                if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                auto n = static_cast<std::size_t>(ny * width_ + nx);
                // A neighbour in the lightmap may belong to another wall, so light spreads only
                // within one chart.
                if (texelChart_[n] != texelChart_[t] || !known[n]) continue;
                sum += texelLight_[n];
                ++count;
            }
            if (count) filled.emplace_back(t, sum / static_cast<float>(count));
        }
        // Applied after the scan, so a texel filled in this pass is not a source until the next
        // and the scan order has no effect.
        for (const auto& [t, light] : filled) {
            texelLight_[t] = light;
            known[t] = 1;
            changed = true;
        }
    }
}

// Reads the light already baked at a ray's hit, weighting the triangle's corners by the hit's u
// and v: u = 0.25 and v = 0.5 leave 0.25 for the first corner. Lightmapped pieces blend texel
// coordinates and take the one texel there, unfiltered.
glm::vec3 LightBake::lightAt(const RayHit& hit) const {
    const StaticScene::TriangleSource& src = scene_.sources[static_cast<std::size_t>(hit.triangle)];
    const BakePiece& piece = scene_.pieces[src.piece];
    std::uint32_t i0 = piece.indices[src.firstIndex], i1 = piece.indices[src.firstIndex + 1],
                  i2 = piece.indices[src.firstIndex + 2];
    float w0 = 1.0f - hit.u - hit.v;
    const std::vector<glm::vec3>& perVertex = vertexLight_[src.piece];
    if (!perVertex.empty()) return perVertex[i0] * w0 + perVertex[i1] * hit.u + perVertex[i2] * hit.v;
    const std::vector<glm::vec2>& texels = vertexTexel_[src.piece];
    if (texels.empty()) return glm::vec3(0.0f);
    glm::vec2 at = texels[i0] * w0 + texels[i1] * hit.u + texels[i2] * hit.v;
    glm::ivec2 texel = glm::clamp(glm::ivec2(glm::floor(at)), glm::ivec2(0), glm::ivec2(width_ - 1, height_ - 1));
    return texelLight_[static_cast<std::size_t>(texel.y * width_ + texel.x)];
}

// Gathers light reflected once from other surfaces. Results go to separate arrays and are added
// after both loops, because lightAt reads the light being extended: adding at once would mix in
// parts of the bounce, depending on thread timing.
void LightBake::bakeBounce() {
    const int rays = settings_.bounceRays;
    auto gather = [&](const glm::vec3& point, const glm::vec3& normal, Sampler& sampler) {
        glm::vec3 sum(0.0f);
        for (int i = 0; i < rays; ++i) {
            glm::vec3 dir = sampler.hemisphere(normal);
            RayHit hit;
            // A miss or a back face adds nothing but still counts in the divisor: with 16 misses
            // out of 64 rays the sum is divided by 64.
            if (!scene_.rays.closest(point, dir, kBounceReach, hit) || hit.backFace) continue;
            const BakePiece& other = scene_.pieces[scene_.sources[static_cast<std::size_t>(hit.triangle)].piece];
            sum += other.albedo * lightAt(hit);
        }
        // Cosine-weighted rays: the mean of what they see, reflected, is the irradiance.
        return sum / static_cast<float>(std::max(rays, 1));
    };
    std::vector<glm::vec3> bounce(texelLight_.size(), glm::vec3(0.0f));
    parallelFor(static_cast<int>(texelChart_.size()), settings_.threads, [&](int t) {
        if (!texelOpen_[static_cast<std::size_t>(t)]) return;
        const glm::vec3& n = charts_[static_cast<std::size_t>(texelChart_[static_cast<std::size_t>(t)])].normal;
        // The shift binds before the XOR, so the constant alters only high bits; texels keep
        // distinct seeds that differ from those in bakeDirect.
        Sampler sampler(static_cast<std::uint64_t>(t) ^ 0xb0b0b0b0ull << 20);
        bounce[static_cast<std::size_t>(t)] = gather(texelPosition(t) + n * kSurfaceOffset, n, sampler);
    });
    std::vector<glm::vec3> cornerBounce(corners_.size(), glm::vec3(0.0f));
    parallelFor(static_cast<int>(corners_.size()), settings_.threads, [&](int c) {
        auto [p, i] = corners_[static_cast<std::size_t>(c)];
        const BakePiece& piece = scene_.pieces[p];
        const eng::BakedVertex& v = piece.vertices[i];
        Sampler sampler((static_cast<std::uint64_t>(p) << 32) ^ 0xb0b0b0b0ull ^ i);
        cornerBounce[static_cast<std::size_t>(c)] = gather(cornerPoint(piece, v), v.normal, sampler);
    });
    for (std::size_t t = 0; t < texelLight_.size(); ++t) texelLight_[t] += bounce[t];
    for (std::size_t c = 0; c < corners_.size(); ++c) vertexLight_[corners_[c].first][corners_[c].second] += cornerBounce[c];
}

// Lowers the density until the charts fit the budget, then runs the stages. A step of 0.85 acts on
// both sides and leaves about 72% of the texels, so 1.4 million against a budget of 1 million
// takes two steps.
eng::BakedLight LightBake::run() {
    float density = settings_.texelsPerMetre;
    for (;;) {
        makeCharts(density);
        long long total = 0;
        for (const Chart& c : charts_) total += static_cast<long long>(c.texels.x) * c.texels.y;
        // Below half a texel per metre it goes on even over budget: charts never shrink under 2 by
        // 2, so a scene with many faces might never fit.
        if (total <= settings_.texelBudget || density < 0.5f) break;
        density *= 0.85f;
    }
    pack();
    bakeDirect();
    // Needed before the bounce, whose rays may land on closed texels and would find them black.
    fillClosedTexels();
    bakeBounce();
    // The bounce was added to open texels only, so the closed ones are filled again from their
    // neighbours' final light.
    fillClosedTexels();
    return output();
}

eng::BakedLight LightBake::output() const {
    eng::BakedLight out;
    out.lightmapWidth = width_;
    out.lightmapHeight = height_;
    out.lightmap.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    for (std::size_t t = 0; t < texelLight_.size(); ++t) {
        for (int c = 0; c < 3; ++c) out.lightmap[t * 4 + static_cast<std::size_t>(c)] = eng::BakedLight::encode(texelLight_[t][c]);
        out.lightmap[t * 4 + 3] = 255;
    }

    eng::BakedVisibility& vis = out.visibility;
    vis.cellSize = settings_.cellSize;
    glm::vec3 lo = scene_.rays.boundsMin(), hi = scene_.rays.boundsMax();
    // The grid starts at a multiple of the cell size: a lower bound of -3 with cells of 4 gives
    // -4.
    vis.origin = glm::floor(lo / vis.cellSize) * vis.cellSize;
    vis.size = glm::max(glm::ivec3(glm::ceil((hi - vis.origin) / vis.cellSize)), glm::ivec3(1));
    vis.cells.assign(static_cast<std::size_t>(vis.cellCount()), {});
    vis.meshes.assign(static_cast<std::size_t>(vis.cellCount()), {});

    using Key = std::tuple<std::string, bool, int, int, int>;
    // One mesh per texture, kind of lighting and cell. The ordered map fixes the order of the
    // meshes from run to run.
    std::map<Key, std::vector<std::uint32_t>> groups;
    for (std::uint32_t p = 0; p < scene_.pieces.size(); ++p) {
        const BakePiece& piece = scene_.pieces[p];
        // Kept in scene order, so the index `p` stored in each mesh's piece list finds its key
        // here.
        out.pieces.push_back(piece.key);
        // A centre on the grid's upper border would fall one cell outside; the clamp puts it in
        // the last one.
        glm::ivec3 cell = glm::clamp(glm::ivec3(glm::floor((piece.centre - vis.origin) / vis.cellSize)), glm::ivec3(0),
                                     vis.size - 1);
        groups[Key{piece.texture, !vertexLight_[p].empty(), cell.x, cell.y, cell.z}].push_back(p);
    }
    for (auto& [key, members] : groups) {
        eng::BakedMesh& mesh = out.meshes.emplace_back();
        mesh.texture = std::get<0>(key);
        mesh.vertexLit = std::get<1>(key);
        mesh.cell = {std::get<2>(key), std::get<3>(key), std::get<4>(key)};
        // Gives the square of the half diagonal, which sorts the same as the length without a
        // root.
        auto radius = [&](std::uint32_t p) {
            glm::vec3 r(0.0f);
            for (const eng::BakedVertex& v : scene_.pieces[p].vertices) r = glm::max(r, glm::abs(v.position - scene_.pieces[p].centre));
            return glm::dot(r, r);
        };
        // Large pieces first: walls and floors drawn before the small things in front of them
        // leave the least hidden surface to shade.
        std::vector<std::pair<float, std::uint32_t>> sized;
        for (std::uint32_t p : members) sized.emplace_back(radius(p), p);
        std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [size, p] : sized) {
            const BakePiece& piece = scene_.pieces[p];
            // Indices count from the piece's own first vertex and are shifted by those already in
            // the mesh: after 24 vertices, index 2 becomes 26.
            auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
                eng::BakedVertex v = piece.vertices[i];
                if (mesh.vertexLit)
                    v.light = vertexLight_[p][i];
                else if (!vertexTexel_[p].empty())
                    v.lightUv = vertexTexel_[p][i] / glm::vec2(width_, height_);
                mesh.vertices.push_back(v);
            }
            auto first = static_cast<std::uint32_t>(mesh.indices.size());
            for (std::uint32_t i : piece.indices) mesh.indices.push_back(base + i);
            // Records which run of indices belongs to the piece, so it can still be found in the
            // merged mesh.
            mesh.pieces.push_back({p, first, static_cast<std::uint32_t>(piece.indices.size())});
        }
    }
    return out;
}

} // namespace bake
