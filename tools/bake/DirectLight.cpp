#include "bake/DirectLight.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace bake {

namespace {

// The size of a lamp as a shadow caster sees it: a bulb under its shade, and the glow around it.
constexpr float kLampRadius = 0.2f;
// The moon's cone, wider than the real one for a softer edge (radians).
constexpr float kMoonSpread = 0.03f;
// How far from a surface or probe the shadow rays start, against the surface's own triangles.
constexpr float kStartOffset = 0.005f;
constexpr float kFarAway = 2000.0f;

glm::vec3 anyPerpendicular(const glm::vec3& n) {
    glm::vec3 other = std::fabs(n.x) < 0.6f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(n, other));
}

} // namespace

Sampler::Sampler(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

float Sampler::next() {
    // SplitMix64: fast, and the same on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

glm::vec3 Sampler::hemisphere(const glm::vec3& n) {
    float a = next(), b = next();
    float r = std::sqrt(a), phi = glm::two_pi<float>() * b;
    glm::vec3 t = anyPerpendicular(n), s = glm::cross(n, t);
    return glm::normalize(t * (r * std::cos(phi)) + s * (r * std::sin(phi)) + n * std::sqrt(std::max(0.0f, 1.0f - a)));
}

glm::vec3 Sampler::sphere() {
    float z = 1.0f - 2.0f * next(), phi = glm::two_pi<float>() * next();
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

glm::vec3 DirectLight::unshadowed(const eng::LightItem& light, const glm::vec3& point, glm::vec3& towards,
                                  float& distance) {
    glm::vec3 along = glm::length(light.direction) > 0.0f ? glm::normalize(light.direction) : glm::vec3(0, 0, 1);
    glm::vec3 e = StaticScene::radiance(light);
    if (light.type == eng::LightType::Directional) {
        towards = -along;
        distance = kFarAway;
        return e;
    }
    glm::vec3 d = light.position - point;
    float d2 = glm::dot(d, d);
    distance = std::sqrt(d2);
    towards = distance > 1e-6f ? d / distance : glm::vec3(0, 1, 0);
    float range = std::max(light.range, 0.001f);
    float x2 = d2 / (range * range);
    float window = std::clamp(1.0f - x2 * x2, 0.0f, 1.0f);
    float attenuation = window * window / (1.0f + 8.0f * x2);
    if (light.type == eng::LightType::Spot) {
        float half = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f);
        float outer = std::cos(half), inner = std::cos(half * 0.75f);
        float edge = std::clamp((glm::dot(-towards, along) - outer) / (inner - outer), 0.0f, 1.0f);
        attenuation *= edge * edge * (3.0f - 2.0f * edge);
    }
    return e * attenuation;
}

float DirectLight::visibility(const eng::LightItem& light, const glm::vec3& point, const glm::vec3& towards,
                              float distance, Sampler& sampler) const {
    glm::vec3 t = anyPerpendicular(towards), s = glm::cross(towards, t);
    bool directional = light.type == eng::LightType::Directional;
    auto seen = [&]() {
        // A point on the lamp's disc as seen from here, or a direction in the moon's cone.
        float r = std::sqrt(sampler.next()), phi = glm::two_pi<float>() * sampler.next();
        glm::vec3 offset = t * (r * std::cos(phi)) + s * (r * std::sin(phi));
        glm::vec3 dir;
        float reach;
        if (directional) {
            dir = glm::normalize(towards + offset * kMoonSpread);
            reach = kFarAway;
        } else {
            glm::vec3 target = point + towards * distance + offset * kLampRadius;
            glm::vec3 d = target - point;
            reach = glm::length(d);
            dir = d / std::max(reach, 1e-6f);
            reach -= std::min(0.05f, reach * 0.5f);  // up to the lamp, not into it
        }
        return !scene_.rays.occluded(point + dir * kStartOffset, dir, reach);
    };
    int lit = 0;
    for (int i = 0; i < kFirstSamples; ++i) lit += seen() ? 1 : 0;
    if (lit == 0 || lit == kFirstSamples) return static_cast<float>(lit) / kFirstSamples;
    for (int i = kFirstSamples; i < kShadowSamples; ++i) lit += seen() ? 1 : 0;
    return static_cast<float>(lit) / kShadowSamples;
}

glm::vec3 DirectLight::irradiance(const glm::vec3& point, const glm::vec3& normal, Sampler& sampler) const {
    glm::vec3 sum(0.0f);
    forEach(point, normal, sampler,
            [&](const glm::vec3& towards, const glm::vec3& e) { sum += e * std::max(0.0f, glm::dot(normal, towards)); });
    return sum;
}

} // namespace bake
