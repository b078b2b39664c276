/*
 * Finds, for each grid cell low enough to hold the camera, which cells and meshes can be seen from
 * it, by shooting random rays. run() first maps pieces to meshes and meshes to cells, then treats
 * the cells in parallel: it picks open points, traces rays against the static scene, and
 * crossCells marks the grid cells along each ray. The results are bit sets, one bit per cell or
 * mesh. A cell that gives up early keeps empty lists, which stand for seeing everything.
 */
#include "bake/VisibilityBake.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/DirectLight.h"
#include "bake/LightBake.h"

namespace bake {

namespace {

// The camera stays near the ground and the floors: cells higher than this above the lowest
// static geometry see everything.
constexpr float kViewHeight = 14.0f;
// A ray that meets nothing within this distance counts as having reached the sky.
constexpr float kReach = 400.0f;

using Bits = std::vector<std::uint64_t>;

// Bit i sits in word i / 64 at place i % 64: i = 70 is bit 6 of word 1. The index must be in range
// and not negative, as nothing here checks it.
void set(Bits& bits, int i) { bits[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(i) % 64); }
bool get(const Bits& bits, int i) { return (bits[static_cast<std::size_t>(i) / 64] >> (static_cast<unsigned>(i) % 64)) & 1u; }

// Marks every cell a segment crosses (a grid walk, cell by cell).
void crossCells(const eng::BakedVisibility& vis, const glm::vec3& from, const glm::vec3& dir, float length, Bits& seen) {
    glm::vec3 at = (from - vis.origin) / vis.cellSize;
    glm::ivec3 cell(glm::floor(at));
    glm::ivec3 step;
    glm::vec3 next, delta;
    for (int a = 0; a < 3; ++a) {
        step[a] = dir[a] > 0.0f ? 1 : -1;
        float d = std::fabs(dir[a]);
        // delta is the ray length between two cell borders on an axis, next the length to the
        // first one. With cells of 2, a start 0.5 into the cell and dir 0.5, next is 0.75 * 2 /
        // 0.5 = 3 and delta is 4. An axis the ray hardly moves along gets infinity, so it is not
        // chosen while another has a border ahead.
        delta[a] = d > 1e-9f ? vis.cellSize / d : std::numeric_limits<float>::infinity();
        float edge = dir[a] > 0.0f ? static_cast<float>(cell[a] + 1) - at[a] : at[a] - static_cast<float>(cell[a]);
        next[a] = d > 1e-9f ? edge * vis.cellSize / d : std::numeric_limits<float>::infinity();
    }
    // t is where the ray enters the current cell, so the cell holding the end point is still
    // marked.
    for (float t = 0.0f; t <= length;) {
        int index = vis.indexOf(cell);
        if (index < 0) return;  // left the grid
        set(seen, index);
        int a = next.x < next.y ? (next.x < next.z ? 0 : 2) : (next.y < next.z ? 1 : 2);
        t = next[a];
        next[a] += delta[a];
        cell[a] += step[a];
    }
}

} // namespace

VisibilityBake::VisibilityBake(const StaticScene& scene, Settings settings) : scene_(scene), settings_(settings) {}

void VisibilityBake::run(eng::BakedLight& baked) const {
    eng::BakedVisibility& vis = baked.visibility;
    const int cells = vis.cellCount();
    // Rounded up to whole words: 64 cells need one, 65 need two.
    const std::size_t cellWords = (static_cast<std::size_t>(cells) + 63) / 64;
    const std::size_t meshWords = (baked.meshes.size() + 63) / 64;
    vis.cells.assign(static_cast<std::size_t>(cells), {});
    vis.meshes.assign(static_cast<std::size_t>(cells), {});

    std::vector<int> meshOfPiece(baked.pieces.size(), -1);
    // A mesh left at -1 lies outside the grid; it matches no crossed cell and can only be seen by
    // a direct hit.
    std::vector<int> cellOfMesh(baked.meshes.size(), -1);
    for (std::size_t m = 0; m < baked.meshes.size(); ++m) {
        for (const eng::BakedMesh::PieceRange& r : baked.meshes[m].pieces) meshOfPiece[r.piece] = static_cast<int>(m);
        cellOfMesh[m] = vis.indexOf(baked.meshes[m].cell);
    }
    const int viewLayers = std::min(vis.size.y, static_cast<int>(std::ceil(kViewHeight / vis.cellSize)));

    // Each call writes only the two slots of its own index, in vectors sized beforehand, so the
    // threads need no lock.
    parallelFor(cells, settings_.threads, [&](int index) {
        // Undoes x + size.x * (y + size.y * z): in a 10 by 4 by 10 grid, index 57 is cell (7, 1,
        // 1).
        glm::ivec3 c(index % vis.size.x, (index / vis.size.x) % vis.size.y, index / (vis.size.x * vis.size.y));
        if (c.y >= viewLayers) return;
        // Seeded from the cell's index alone, so the result does not depend on which thread takes
        // the cell or when.
        Sampler sampler(static_cast<std::uint64_t>(index) ^ 0x715u << 16);
        glm::vec3 corner = vis.origin + glm::vec3(c) * vis.cellSize;
        std::vector<glm::vec3> origins;
        for (int tries = 0; tries < settings_.origins * 3 && static_cast<int>(origins.size()) < settings_.origins; ++tries) {
            glm::vec3 p = corner + glm::vec3(sampler.next(), sampler.next(), sampler.next()) * vis.cellSize;
            int closed = 0;
            // A ray that meets a surface from behind suggests the point is inside something solid.
            // One such hit in six is tolerated; two drop the point.
            for (int i = 0; i < 6; ++i) {
                RayHit hit;
                if (scene_.rays.closest(p, sampler.sphere(), kReach, hit) && hit.backFace) ++closed;
            }
            if (closed < 2) origins.push_back(p);
        }
        if (origins.empty()) return;

        Bits seenCells(cellWords, 0), seenMeshes(meshWords, 0);
        // With 16 points and 192 rays each this is 3072. The sky check below then comes once, at
        // ray 384, and 77 escapes by then (more than 0.2 * 384) end the cell as outdoors.
        const int total = static_cast<int>(origins.size()) * settings_.raysPerOrigin;
        int escaped = 0;
        for (int r = 0; r < total; ++r) {
            // Taking the points in turn lets that early check draw on all of them.
            const glm::vec3& from = origins[static_cast<std::size_t>(r) % origins.size()];
            glm::vec3 dir = sampler.sphere();
            RayHit hit;
            float length = kReach;
            if (scene_.rays.closest(from, dir, kReach, hit)) {
                length = hit.distance;
                int mesh = meshOfPiece[scene_.sources[static_cast<std::size_t>(hit.triangle)].piece];
                if (mesh >= 0) set(seenMeshes, mesh);
            } else {
                ++escaped;
            }
            // Mostly open sky: the yard, where the walls hide too little to be worth a list.
            if (r == total / 8 && static_cast<float>(escaped) > settings_.outdoors * static_cast<float>(r)) return;
            crossCells(vis, from, dir, length, seenCells);
        }
        // Kept apart from seenCells: growing in place would let the scan meet its own new bits and
        // spread them further.
        Bits grown(cellWords, 0);
        for (int i = 0; i < cells; ++i) {
            if (!get(seenCells, i)) continue;
            // Catches meshes that lie in a crossed cell but that no ray happened to hit.
            for (std::size_t m = 0; m < cellOfMesh.size(); ++m)
                if (cellOfMesh[m] == i) set(seenMeshes, static_cast<int>(m));
            glm::ivec3 at(i % vis.size.x, (i / vis.size.x) % vis.size.y, i / (vis.size.x * vis.size.y));
            for (int dz = -1; dz <= 1; ++dz)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int n = vis.indexOf(at + glm::ivec3(dx, dy, dz));
                        if (n >= 0) set(grown, n);
                    }
        }
        vis.cells[static_cast<std::size_t>(index)] = std::move(grown);
        vis.meshes[static_cast<std::size_t>(index)] = std::move(seenMeshes);
    });
}

} // namespace bake
