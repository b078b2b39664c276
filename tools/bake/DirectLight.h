#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "bake/StaticScene.h"

namespace bake {

/// A small random generator seeded from what is being baked (a texel, a probe), so that every
/// sample is the same from run to run and from thread to thread.
class Sampler {
public:
    explicit Sampler(std::uint64_t seed);
    float next();  ///< in [0, 1)
    /// A direction on the hemisphere around `normal`, denser towards it (cosine-weighted).
    glm::vec3 hemisphere(const glm::vec3& normal);
    /// A direction on the whole sphere, uniform.
    glm::vec3 sphere();

private:
    std::uint64_t state_;
};

/// The baked lights' direct light at a point, with soft shadows from the static geometry:
/// each light is a small ball (a lamp's bulb and shade) or, for the moon, a narrow cone of
/// directions, and the share of it that the point sees scales its light.
class DirectLight {
public:
    /// How many shadow rays a light gets at most; a first few that agree settle it.
    static constexpr int kShadowSamples = 12;
    static constexpr int kFirstSamples = 4;

    explicit DirectLight(const StaticScene& scene) : scene_(scene) {}

    /// Calls `visit(towardsLight, irradiance)` for each light that reaches the point: the unit
    /// direction to the light and the light on a surface facing it (linear), shadows included.
    /// `normal` (length 0 for none) skips lights behind the surface.
    template <class Visit>
    void forEach(const glm::vec3& point, const glm::vec3& normal, Sampler& sampler, Visit&& visit) const {
        for (const eng::LightItem& light : scene_.lights) {
            glm::vec3 towards;
            float distance = 0.0f;
            glm::vec3 e = unshadowed(light, point, towards, distance);
            if (e.x + e.y + e.z < 1e-5f || glm::dot(normal, towards) < -1e-4f) continue;
            float seen = visibility(light, point, towards, distance, sampler);
            if (seen > 0.0f) visit(towards, e * seen);
        }
    }
    /// The irradiance on a surface at `point` facing `normal`.
    glm::vec3 irradiance(const glm::vec3& point, const glm::vec3& normal, Sampler& sampler) const;

private:
    const StaticScene& scene_;

    /// The light's irradiance on a surface facing it, without shadows, with the renderer's
    /// falloff and spot cone.
    static glm::vec3 unshadowed(const eng::LightItem& light, const glm::vec3& point, glm::vec3& towards, float& distance);
    float visibility(const eng::LightItem& light, const glm::vec3& point, const glm::vec3& towards, float distance,
                     Sampler& sampler) const;
};

} // namespace bake
