/*
 * Packs baked corners and decodes each field again with small helpers, checking that the loss
 * stays within what the field's format allows.
 */
#include "platform/render/GpuMesh.h"

#include <cstdint>

#include <glm/gtc/packing.hpp>
#include <gtest/gtest.h>

namespace eng {
namespace {

// Takes component 0 from the lowest ten bits and undoes two's complement: 1023 becomes -1, so
// about -0.002. The lowest value, -512, would give slightly less than -1 and is clamped.
float signedTenBits(std::uint32_t word, int component) {
    auto bits = static_cast<std::int32_t>((word >> (10 * component)) & 0x3FFu);
    if (bits >= 512) bits -= 1024;
    return std::max(static_cast<float>(bits) / 511.0f, -1.0f);
}

float half(std::uint16_t h) { return glm::unpackHalf1x16(h); }

// What the shaders read back from a packed corner is the corner, to the precision of its fields.
TEST(PackedBakedVertex, keepsWhatTheShadersReadToThePrecisionOfEachField) {
    BakedVertex corners[3];
    corners[0].position = {-154.03f, 45.5f, -19.9f};
    corners[0].normal = {0.0f, -1.0f, 0.0f};
    corners[0].uv = {0.0f, 1.0f};
    corners[0].lightUv = {0.0f, 0.9995f};
    corners[0].light = {1.104f, 0.0f, 0.5766f};
    corners[0].tint = {0.0004f, 0.8464f, 1.0f, 1.0f};
    corners[0].glow = {0.0f, 0.7225f, 1.0f};
    corners[1].normal = {0.6f, 0.0f, -0.8f};
    corners[1].lightUv = {0.25f, 0.5f};
    corners[1].light = {3.9f, 0.02f, 0.001f};
    corners[2].normal = {-0.57735f, 0.57735f, -0.57735f};
    corners[2].uv = {12.375f, -3.5f};
    corners[2].lightUv = {1.2f, -0.1f};  // outside the lightmap: at its edge
    for (const BakedVertex& v : corners) {
        const PackedBakedVertex p = PackedBakedVertex::pack(v);
        EXPECT_EQ(p.position, v.position);
        EXPECT_EQ(p.uv, v.uv);
        for (int c = 0; c < 3; ++c) {
            // Steps are 1/511 apart, so rounding to the nearest is off by at most about 0.00098,
            // just inside this tolerance.
            EXPECT_NEAR(signedTenBits(p.normal, c), v.normal[c], 1.0f / 1000.0f) << c;
            // The tolerance scales with the value, as a half float keeps 11 significant bits. For
            // a zero it is zero, so zeros must come back exactly.
            EXPECT_NEAR(half(p.light[c]), v.light[c], v.light[c] / 2048.0f) << c;
            EXPECT_NEAR(half(p.glow[c]), v.glow[c], v.glow[c] / 2048.0f) << c;
        }
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(half(p.tint[c]), v.tint[c], v.tint[c] / 2048.0f) << c;
        for (int c = 0; c < 2; ++c)
            EXPECT_NEAR(static_cast<float>(p.lightUv[c]) / 65535.0f, std::clamp(v.lightUv[c], 0.0f, 1.0f), 1e-5f) << c;
    }
}

} // namespace
} // namespace eng
