/*
 * Keeps a grid of baked probes as half floats, blends them at a point, and stores them in a file.
 * setProbes packs the light, setSeen keeps visibility masks for the cells a wall crosses, and
 * sample unpacks a cell's corners and weighs them by distance, validity and mask. Mask lookups
 * rest on walledBefore_, which countWalled has to rebuild whenever walled_ is replaced.
 */
#include "platform/render/LightProbes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/BakedPayload.h"

namespace eng {

namespace {

constexpr const char* kKind = "PROB";
constexpr std::uint32_t kVersion = 4;
// The most probes read accepts, 4,194,304.
constexpr long long kLargestGrid = 1 << 22;

// Half floats without the rare cases: what is too small for a normal half is none, what is too
// large is the largest, so that the reading, done for every probe-lit thing each frame, is a shift.
std::uint16_t toHalf(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const std::uint32_t sign = (bits >> 16) & 0x8000u;
    const float magnitude = std::fabs(v);
    // The limit is 2^-14, the smallest normal half. The comparison is negated because a NaN fails
    // it and so ends up here as well.
    if (!(magnitude >= 6.1035156e-5f)) return static_cast<std::uint16_t>(sign);  // NaN too
    if (magnitude >= 65504.0f) return static_cast<std::uint16_t>(sign | 0x7BFFu);
    // Rounded to the nearest half: a carry out of the mantissa rightly raises the exponent.
    const std::uint32_t rest = (bits & 0x7FFFFFFFu) - 0x38000000u;
    // Subtracting 0x38000000 moves the exponent from the float's bias of 127 to the half's 15;
    // 0x1000 is half of the last kept bit. 1.0f is 0x3F800000, which leaves 0x07800000 and,
    // shifted by 13, 0x3C00.
    return static_cast<std::uint16_t>(sign | ((rest + 0x1000u) >> 13));
}

float fromHalf(std::uint16_t h) {
    const std::uint32_t sign = (h & 0x8000u) << 16;
    const std::uint32_t rest = h & 0x7FFFu;
    // Zero needs its own case: with the bias added it would read as 2^-15. Infinities and NaN have
    // none, since toHalf does not produce them.
    const std::uint32_t bits = rest ? sign | ((rest << 13) + 0x38000000u) : sign;
    float v = 0.0f;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace

// The linear form can dip below zero on the side away from a strong light: w = 0.5 with a dot
// product of -0.8 gives -0.3, which is returned as 0.
glm::vec3 ProbeLight::at(const glm::vec3& n) const {
    return glm::max(glm::vec3(r.w + glm::dot(glm::vec3(r), n), g.w + glm::dot(glm::vec3(g), n),
                              b.w + glm::dot(glm::vec3(b), n)),
                    glm::vec3(0.0f));
}

ProbeLight& ProbeLight::operator+=(const ProbeLight& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    return *this;
}

ProbeLight ProbeLight::operator*(float s) const { return {r * s, g * s, b * s}; }

// Leaves `size` and `valid` alone. sample uses one index for both the packed probes and `valid`,
// so the caller has to keep all three in step.
void LightProbes::setProbes(const std::vector<ProbeLight>& light) {
    packed_.resize(light.size());
    for (std::size_t i = 0; i < light.size(); ++i)
        for (int c = 0; c < 4; ++c) {
            packed_[i].r[c] = toHalf(light[i].r[c]);
            packed_[i].g[c] = toHalf(light[i].g[c]);
            packed_[i].b[c] = toHalf(light[i].b[c]);
        }
}

ProbeLight LightProbes::probe(std::size_t index) const {
    const Packed& p = packed_[index];
    ProbeLight light;
    for (int c = 0; c < 4; ++c) {
        light.r[c] = fromHalf(p.r[c]);
        light.g[c] = fromHalf(p.g[c]);
        light.b[c] = fromHalf(p.b[c]);
    }
    return light;
}

void LightProbes::setSeen(const std::vector<std::uint8_t>& masks) {
    walled_.clear();
    masks_.clear();
    const std::size_t cells = masks.size() / 8;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::uint8_t* m = &masks[cell * 8];
        // A cell with all corners seen from all parts is not stored; seen answers 0xFF for it.
        if (std::all_of(m, m + 8, [](std::uint8_t v) { return v == 0xFF; })) continue;
        // Allocates at the first walled cell and changes nothing at later ones, so a grid without
        // walls keeps walled_ empty.
        walled_.resize(cells / 64 + 1, 0);
        walled_[cell / 64] |= std::uint64_t(1) << (cell % 64);
        // Appended in cell order, which lets seen find a cell's masks by counting the walled cells
        // before it.
        masks_.insert(masks_.end(), m, m + 8);
    }
    countWalled();
}

// Running totals per word, so that seen counts bits in one word only. They are not written to the
// file; read derives them again.
void LightProbes::countWalled() {
    walledBefore_.resize(walled_.size());
    std::uint32_t count = 0;
    for (std::size_t w = 0; w < walled_.size(); ++w) {
        walledBefore_[w] = count;
        count += static_cast<std::uint32_t>(std::popcount(walled_[w]));
    }
}

std::uint8_t LightProbes::seen(std::size_t cell, int part) const {
    const std::size_t word = cell / 64;
    if (word >= walled_.size()) return 0xFF;
    const std::uint64_t bit = std::uint64_t(1) << (cell % 64);
    if (!(walled_[word] & bit)) return 0xFF;
    // For cell 70 the word is 1 and the bit is 6. If word 0 holds 3 walled cells and 2 bits are
    // set below bit 6, the rank is 5 and the cell's masks start at 40.
    const std::size_t rank = walledBefore_[word] + static_cast<std::size_t>(std::popcount(walled_[word] & (bit - 1)));
    return masks_[rank * 8 + static_cast<std::size_t>(part)];
}

ProbeLight LightProbes::sample(const glm::vec3& point) const {
    if (packed_.empty()) return {};
    glm::vec3 at = (point - origin) / spacing;
    glm::vec3 high = glm::vec3(size - 1);
    at = glm::clamp(at, glm::vec3(0.0f), high);
    // Held to size - 2 so that the far corners stay in the grid: with 4 probes on an axis and a
    // point at 3, base is 2 and f is 1. An axis with a single probe gets base 0, and both of its
    // corners fall on that probe.
    glm::ivec3 base = glm::min(glm::ivec3(glm::floor(at)), glm::max(size - 2, glm::ivec3(0)));
    glm::vec3 f = glm::clamp(at - glm::vec3(base), 0.0f, 1.0f);
    // The half of the cell on each axis as bits 0, 1 and 2, the numbering setSeen uses for parts.
    int part = (f.x >= 0.5f ? 1 : 0) | (f.y >= 0.5f ? 2 : 0) | (f.z >= 0.5f ? 4 : 0);
    std::size_t cell = static_cast<std::size_t>(indexOf(base));
    unsigned seenMask = seen(cell, part);
    ProbeLight nearest;
    float nearestWeight = -1.0f;
    // First the open corners the point's part sees, then any open corner, then the nearest
    // (inside a wall, filled by the bake from its open neighbours).
    for (unsigned mask : {seenMask, 0xFFu}) {
        ProbeLight sum;
        float weights = 0.0f;
        for (int corner = 0; corner < 8; ++corner) {
            glm::ivec3 o(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
            glm::ivec3 c = glm::min(base + o, size - 1);
            float w = (o.x ? f.x : 1.0f - f.x) * (o.y ? f.y : 1.0f - f.y) * (o.z ? f.z : 1.0f - f.z);
            auto i = static_cast<std::size_t>(indexOf(c));
            // Taken before the validity and mask tests, so there is a fallback even when all
            // corners are ruled out.
            if (w > nearestWeight) {
                nearestWeight = w;
                nearest = probe(i);
            }
            if (!valid[i] || !((mask >> corner) & 1u)) continue;
            sum += probe(i) * w;
            weights += w;
        }
        // Dividing by the weights used keeps left-out corners from darkening the result: if those
        // left sum to 0.25, the blend is multiplied by 4. Below the threshold the next mask is
        // tried instead of magnifying a tiny remainder.
        if (weights >= 1e-4f) return sum * (1.0f / weights);
    }
    return nearest;
}

bool LightProbes::write(const std::filesystem::path& file, std::uint64_t key, std::string& error) const {
    // The order of these values is the file's layout and has to match the order in which read
    // takes them.
    BakedPayloadWriter out;
    out.value(origin);
    out.value(spacing);
    out.value(size);
    out.array(packed_);
    out.array(valid);
    out.array(walled_);
    out.array(masks_);
    return BakedFile::write(file, kKind, kVersion, key, out.bytes(), error);
}

BakedFile::Status LightProbes::read(const std::filesystem::path& file, std::uint64_t key, std::string& reason) {
    *this = LightProbes{};
    BakedFile::Contents contents = BakedFile::read(file, kKind, kVersion, key);
    if (contents.status != BakedFile::Status::Current) {
        reason = contents.reason;
        return contents.status;
    }
    BakedPayloadReader in(std::move(contents.payload));
    origin = in.value<glm::vec3>();
    spacing = in.value<float>();
    size = in.value<glm::ivec3>();
    packed_ = in.array<Packed>();
    valid = in.array<std::uint8_t>();
    walled_ = in.array<std::uint64_t>();
    masks_ = in.array<std::uint8_t>();
    countWalled();
    long long count = static_cast<long long>(size.x) * size.y * size.z;
    // Testing in.ok() first lets an earlier read error stand. The negated spacing test turns away
    // NaN along with zero and negative values.
    if (in.ok() && (size.x < 1 || size.y < 1 || size.z < 1 || count > kLargestGrid || !(spacing > 0.0f) ||
                    packed_.size() != static_cast<std::size_t>(count) || valid.size() != packed_.size()))
        in.fail("the probe grid's size does not match its probes");
    // The walled cells in total: those before the last word plus those in it. With eight masks for
    // each, the lookup in seen stays within masks_.
    const std::size_t walled =
        walledBefore_.empty() ? 0 : walledBefore_.back() + static_cast<std::size_t>(std::popcount(walled_.back()));
    if (in.ok() && (walled_.size() > packed_.size() / 64 + 1 || masks_.size() != walled * 8))
        in.fail("the probes' walls do not match their cells");
    if (!in.finished()) {
        reason = in.error();
        *this = LightProbes{};
        return BakedFile::Status::Broken;
    }
    return BakedFile::Status::Current;
}

} // namespace eng
