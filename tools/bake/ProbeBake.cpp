#include "bake/ProbeBake.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "bake/DirectLight.h"

namespace bake {

namespace {

// Things move on the ground and the floors: the grid reaches this high above the lowest static
// geometry, and no further (the moon and the tree tops need no probes).
constexpr float kGridHeight = 14.0f;
constexpr float kGatherReach = 60.0f;

} // namespace

ProbeBake::ProbeBake(const StaticScene& scene, const LightBake& surfaces, Settings settings)
    : scene_(scene), surfaces_(surfaces), settings_(settings) {}

eng::LightProbes ProbeBake::run() {
    eng::LightProbes grid;
    glm::vec3 lo = scene_.rays.boundsMin(), hi = scene_.rays.boundsMax();
    hi.y = std::min(hi.y, lo.y + kGridHeight);
    glm::vec3 extent = glm::max(hi - lo, glm::vec3(0.0f));
    grid.spacing = settings_.spacing;
    for (;;) {
        grid.size = glm::ivec3(glm::floor(extent / grid.spacing)) + 2;
        if (static_cast<long long>(grid.size.x) * grid.size.y * grid.size.z <= settings_.probeBudget) break;
        grid.spacing *= 1.1f;
    }
    // Centred on the geometry, the outer probes half a step beyond it.
    grid.origin = (lo + hi) * 0.5f - glm::vec3(grid.size - 1) * (grid.spacing * 0.5f);
    const int count = grid.size.x * grid.size.y * grid.size.z;
    std::vector<eng::ProbeLight> probes(static_cast<std::size_t>(count));
    grid.valid.assign(static_cast<std::size_t>(count), 0);

    DirectLight direct(scene_);
    const int rays = settings_.gatherRays;
    parallelFor(count, settings_.threads, [&](int index) {
        glm::ivec3 at(index % grid.size.x, (index / grid.size.x) % grid.size.y, index / (grid.size.x * grid.size.y));
        glm::vec3 p = grid.origin + glm::vec3(at) * grid.spacing;
        Sampler sampler(static_cast<std::uint64_t>(index) ^ 0x7072ull << 40);
        eng::ProbeLight light;
        auto add = [&light](const glm::vec3& towards, const glm::vec3& e, float around, float along) {
            light.r += glm::vec4(towards * (e.r * along), e.r * around);
            light.g += glm::vec4(towards * (e.g * along), e.g * around);
            light.b += glm::vec4(towards * (e.b * along), e.b * around);
        };
        int inside = 0;
        for (int i = 0; i < rays; ++i) {
            glm::vec3 dir = sampler.sphere();
            RayHit hit;
            if (!scene_.rays.closest(p, dir, kGatherReach, hit)) continue;
            if (hit.backFace) {
                ++inside;
                continue;
            }
            const BakePiece& other = scene_.pieces[scene_.sources[static_cast<std::size_t>(hit.triangle)].piece];
            // Uniform rays over the sphere: each carries 4 pi / N of the light from its side.
            add(dir, other.albedo * surfaces_.lightAt(hit), 1.0f / static_cast<float>(rays), 2.0f / static_cast<float>(rays));
        }
        // Inside solid geometry: a good share of the rays meet the insides of its faces.
        if (inside * 4 > rays) return;
        grid.valid[static_cast<std::size_t>(index)] = 1;
        // A light from one direction, as a linear function of the normal: 1/4 + n.l/2 of it.
        direct.forEach(p, glm::vec3(0.0f), sampler,
                       [&](const glm::vec3& towards, const glm::vec3& e) { add(towards, e, 0.25f, 0.5f); });
        probes[static_cast<std::size_t>(index)] = light;
    });

    // Which corners of its cell each eighth of a cell sees; a cell whose middle sees all eight
    // has no wall across it worth the rays.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(count) * 8, 0xFF);
    parallelFor(count, settings_.threads, [&](int index) {
        glm::ivec3 at(index % grid.size.x, (index / grid.size.x) % grid.size.y, index / (grid.size.x * grid.size.y));
        if (glm::any(glm::greaterThanEqual(at + 1, grid.size))) return;
        glm::vec3 low = grid.origin + glm::vec3(at) * grid.spacing;
        auto corner = [&](int c) { return low + glm::vec3(c & 1, (c >> 1) & 1, (c >> 2) & 1) * grid.spacing; };
        auto sees = [&](const glm::vec3& from, const glm::vec3& to) {
            glm::vec3 d = to - from;
            float length = glm::length(d);
            return !scene_.rays.occluded(from, d / length, length);
        };
        glm::vec3 middle = low + glm::vec3(0.5f * grid.spacing);
        bool open = true;
        for (int c = 0; c < 8 && open; ++c) open = sees(middle, corner(c));
        if (open) return;
        for (int part = 0; part < 8; ++part) {
            glm::vec3 from = low + (glm::vec3(part & 1, (part >> 1) & 1, (part >> 2) & 1) * 0.5f + 0.25f) * grid.spacing;
            std::uint8_t mask = 0;
            for (int c = 0; c < 8; ++c)
                if (sees(from, corner(c))) mask = static_cast<std::uint8_t>(mask | (1u << c));
            seen[static_cast<std::size_t>(index) * 8 + static_cast<std::size_t>(part)] = mask;
        }
    });
    grid.setSeen(seen);

    // Probes in solid geometry take the mean of their open neighbours, step by step outwards.
    std::vector<std::uint8_t> known = grid.valid;
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<std::pair<int, eng::ProbeLight>> filled;
        for (int index = 0; index < count; ++index) {
            if (known[static_cast<std::size_t>(index)]) continue;
            glm::ivec3 at(index % grid.size.x, (index / grid.size.x) % grid.size.y, index / (grid.size.x * grid.size.y));
            eng::ProbeLight sum;
            int n = 0;
            for (int axis = 0; axis < 3; ++axis)
                for (int step : {-1, 1}) {
                    glm::ivec3 o = at;
                    o[axis] += step;
                    if (o[axis] < 0 || o[axis] >= grid.size[axis]) continue;
                    auto k = static_cast<std::size_t>(grid.indexOf(o));
                    if (!known[k]) continue;
                    sum += probes[k];
                    ++n;
                }
            if (n) filled.emplace_back(index, sum * (1.0f / static_cast<float>(n)));
        }
        for (const auto& [index, light] : filled) {
            probes[static_cast<std::size_t>(index)] = light;
            known[static_cast<std::size_t>(index)] = 1;
            changed = true;
        }
    }
    grid.setProbes(probes);
    return grid;
}

} // namespace bake
