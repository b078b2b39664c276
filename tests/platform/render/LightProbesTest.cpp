#include "platform/render/LightProbes.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace eng {
namespace {

/// A row of probes along x, one metre apart, each lit from above with its index as brightness.
LightProbes row(int count) {
    LightProbes grid;
    grid.size = {count, 1, 1};
    std::vector<ProbeLight> light;
    for (int i = 0; i < count; ++i) {
        ProbeLight p;
        p.r = p.g = p.b = glm::vec4(0.0f, 0.5f * static_cast<float>(i), 0.0f, static_cast<float>(i));
        light.push_back(p);
        grid.valid.push_back(1);
    }
    grid.setProbes(light);
    return grid;
}

float up(const LightProbes& grid, glm::vec3 at) { return grid.sample(at).at({0, 1, 0}).r; }

TEST(LightProbes, aPointBetweenProbesBlendsThemByDistance) {
    LightProbes grid = row(4);
    EXPECT_FLOAT_EQ(up(grid, {1.0f, 0, 0}), 1.5f);
    EXPECT_FLOAT_EQ(up(grid, {1.25f, 0, 0}), 1.875f);
    EXPECT_FLOAT_EQ(up(grid, {2.5f, 0, 0}), 3.75f);
}

TEST(LightProbes, aPointOutsideTheGridTakesTheProbesAtItsEdge) {
    LightProbes grid = row(3);
    EXPECT_FLOAT_EQ(up(grid, {-5.0f, 3.0f, -2.0f}), 0.0f);
    EXPECT_FLOAT_EQ(up(grid, {9.0f, -1.0f, 4.0f}), 3.0f);
}

TEST(LightProbes, probesInsideSolidGeometryAreLeftOutOfTheBlend) {
    LightProbes grid = row(4);
    grid.valid[2] = 0;
    // Between probe 1 (open) and 2 (in a wall): probe 1 alone.
    EXPECT_FLOAT_EQ(up(grid, {1.7f, 0, 0}), 1.5f);
    // With both corners closed, the nearer one (filled by the bake) stands in.
    grid.valid[1] = 0;
    EXPECT_FLOAT_EQ(up(grid, {1.7f, 0, 0}), 3.0f);
}

TEST(LightProbes, probesAWallHidesFromThePointAreLeftOutOfTheBlend) {
    LightProbes grid = row(4);
    std::vector<std::uint8_t> seen(grid.probeCount() * 8, 0xFF);
    // In the cell from probe 1 to 2, the half nearer probe 2 sees only the corners at x = 2.
    seen[1 * 8 + 1] = 0b10101010;
    grid.setSeen(seen);
    EXPECT_FLOAT_EQ(up(grid, {1.7f, 0, 0}), 3.0f);
    EXPECT_FLOAT_EQ(up(grid, {1.25f, 0, 0}), 1.875f);
    // Seeing only a corner in a wall, it blends the open ones after all.
    grid.valid[2] = 0;
    EXPECT_FLOAT_EQ(up(grid, {1.7f, 0, 0}), 1.5f);
}

TEST(LightProbes, probesKeepTheirLightToAHalfFloatsPrecision) {
    // Light from faint to the brightest a lamp gives, of both signs; values too small for a half
    // are none, values too large the largest.
    const float values[] = {0.0f, 1e-4f, -3e-3f, 0.0123f, -0.25f, 0.7071f, 1.0f, -2.5f, 3.999f, 120.0f, -1234.5f};
    std::vector<ProbeLight> light;
    for (float v : values) {
        ProbeLight p;
        p.r = glm::vec4(v, -v, v * 0.5f, v);
        p.g = glm::vec4(v * 0.25f);
        p.b = glm::vec4(-v);
        light.push_back(p);
    }
    light.push_back({glm::vec4(1e-6f), glm::vec4(-1e-7f), glm::vec4(1e6f)});
    LightProbes grid;
    grid.setProbes(light);
    ASSERT_EQ(grid.probeCount(), light.size());
    for (std::size_t i = 0; i + 1 < light.size(); ++i) {
        const ProbeLight kept = grid.probe(i);
        for (int c = 0; c < 4; ++c)
            for (auto [given, got] : {std::pair{light[i].r[c], kept.r[c]}, std::pair{light[i].g[c], kept.g[c]},
                                      std::pair{light[i].b[c], kept.b[c]}}) {
                const float want = std::fabs(given) < 6.1035156e-5f ? 0.0f : given;
                EXPECT_NEAR(got, want, std::fabs(want) / 2048.0f) << i << " " << c;
            }
    }
    const ProbeLight extremes = grid.probe(light.size() - 1);
    EXPECT_EQ(extremes.r, glm::vec4(0.0f));
    EXPECT_EQ(extremes.g, glm::vec4(0.0f));
    EXPECT_EQ(extremes.b, glm::vec4(65504.0f));
}

TEST(LightProbes, aGridWithWallsReadsBackAsItWasWritten) {
    LightProbes grid = row(130);  // cells in three words of walls
    grid.origin = {1.0f, 2.0f, 3.0f};
    grid.spacing = 1.5f;
    grid.valid[7] = 0;
    std::vector<std::uint8_t> seen(grid.probeCount() * 8, 0xFF);
    for (std::size_t cell : {0u, 63u, 64u, 100u, 129u})
        for (std::size_t part = 0; part < 8; ++part) seen[cell * 8 + part] = static_cast<std::uint8_t>(cell + part);
    grid.setSeen(seen);
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / LightProbes::kFile;
    std::string error;
    ASSERT_TRUE(grid.write(file, 42, error)) << error;

    LightProbes read;
    ASSERT_EQ(read.read(file, 42, error), BakedFile::Status::Current) << error;
    EXPECT_EQ(read.origin, grid.origin);
    EXPECT_EQ(read.spacing, grid.spacing);
    EXPECT_EQ(read.size, grid.size);
    EXPECT_EQ(read.valid, grid.valid);
    ASSERT_EQ(read.probeCount(), grid.probeCount());
    for (std::size_t cell = 0; cell < grid.probeCount(); ++cell) {
        EXPECT_EQ(read.probe(cell).r, grid.probe(cell).r) << cell;
        for (int part = 0; part < 8; ++part)
            EXPECT_EQ(read.seen(cell, part), seen[cell * 8 + static_cast<std::size_t>(part)]) << cell << " " << part;
    }
    EXPECT_EQ(read.read(file, 43, error), BakedFile::Status::Stale);
    EXPECT_TRUE(read.empty());
}

TEST(LightProbes, lightFromOneSideDoesNotGoNegativeOnTheOther) {
    ProbeLight p;
    p.r = glm::vec4(1.0f, 0.0f, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(p.at({1, 0, 0}).r, 1.25f);
    EXPECT_FLOAT_EQ(p.at({-1, 0, 0}).r, 0.0f);
}

} // namespace
} // namespace eng
