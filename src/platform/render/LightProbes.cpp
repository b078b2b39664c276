#include "platform/render/LightProbes.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/BakedPayload.h"

namespace eng {

namespace {

constexpr const char* kKind = "PROB";
constexpr std::uint32_t kVersion = 2;
constexpr long long kLargestGrid = 1 << 22;

} // namespace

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

ProbeLight LightProbes::sample(const glm::vec3& point) const {
    if (probes.empty()) return {};
    glm::vec3 at = (point - origin) / spacing;
    glm::vec3 high = glm::vec3(size - 1);
    at = glm::clamp(at, glm::vec3(0.0f), high);
    glm::ivec3 base = glm::min(glm::ivec3(glm::floor(at)), glm::max(size - 2, glm::ivec3(0)));
    glm::vec3 f = glm::clamp(at - glm::vec3(base), 0.0f, 1.0f);
    int part = (f.x >= 0.5f ? 1 : 0) | (f.y >= 0.5f ? 2 : 0) | (f.z >= 0.5f ? 4 : 0);
    std::size_t cell = static_cast<std::size_t>(indexOf(base));
    unsigned seenMask = seen.empty() ? 0xFFu : seen[cell * 8 + static_cast<std::size_t>(part)];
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
            if (w > nearestWeight) {
                nearestWeight = w;
                nearest = probes[i];
            }
            if (!valid[i] || !((mask >> corner) & 1u)) continue;
            sum += probes[i] * w;
            weights += w;
        }
        if (weights >= 1e-4f) return sum * (1.0f / weights);
    }
    return nearest;
}

bool LightProbes::write(const std::filesystem::path& file, std::uint64_t key, std::string& error) const {
    BakedPayloadWriter out;
    out.value(origin);
    out.value(spacing);
    out.value(size);
    out.array(probes);
    out.array(valid);
    out.array(seen);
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
    probes = in.array<ProbeLight>();
    valid = in.array<std::uint8_t>();
    seen = in.array<std::uint8_t>();
    long long count = static_cast<long long>(size.x) * size.y * size.z;
    if (in.ok() && (size.x < 1 || size.y < 1 || size.z < 1 || count > kLargestGrid || !(spacing > 0.0f) ||
                    probes.size() != static_cast<std::size_t>(count) || valid.size() != probes.size() ||
                    (!seen.empty() && seen.size() != probes.size() * 8)))
        in.fail("the probe grid's size does not match its probes");
    if (!in.finished()) {
        reason = in.error();
        *this = LightProbes{};
        return BakedFile::Status::Broken;
    }
    return BakedFile::Status::Current;
}

} // namespace eng
