/*
 * Ranks the lights that can reach an object's bounding sphere and keeps the strongest, up to
 * maxLights. pick drops lights by reaches, ranks the rest by strengthAt and returns their indices
 * in ascending order. Nothing is remembered between calls.
 */
#include "platform/render/LightPicker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace eng {

BoundingSphere worldBounds(const glm::vec3& lo, const glm::vec3& hi, const glm::mat4& world) {
    glm::vec3 centre = glm::vec3(world * glm::vec4((lo + hi) * 0.5f, 1.0f));
    // The longest axis scales the radius, so uneven scaling gives a loose ball: a unit box
    // stretched by 2 along x gets 0.866 * 2 = 1.73.
    float scale = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                            glm::length(glm::vec3(world[2]))});
    return {centre, glm::length(hi - lo) * 0.5f * scale};
}

bool LightPicker::reaches(const LightItem& light, const BoundingSphere& bounds) {
    if (light.type == LightType::Directional) return true;
    glm::vec3 toCentre = bounds.centre - light.position;
    float distance = glm::length(toCentre);
    if (distance > light.range + bounds.radius) return false;
    // A light inside the ball must return here: below, the division needs a distance above 0 and
    // asin a ratio of at most 1.
    if (light.type == LightType::Point || distance <= bounds.radius) return true;
    float halfCone = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f);
    float offAxis = std::acos(std::clamp(glm::dot(toCentre / distance, glm::normalize(light.direction)), -1.0f, 1.0f));
    // Seen from the light, the ball spans asin(radius / distance) to each side of its centre. With
    // spotAngle 30 (half 15) and radius 1 at distance 2 (30 degrees), a centre up to 45 degrees
    // off the axis still counts.
    return offAxis - std::asin(bounds.radius / distance) <= halfCone;
}

float LightPicker::strengthAt(const LightItem& light, const BoundingSphere& bounds) {
    float brightness = light.intensity * std::max({light.color.r, light.color.g, light.color.b});
    if (light.type == LightType::Directional) return brightness;
    float gap = std::max(0.0f, glm::length(bounds.centre - light.position) - bounds.radius);
    // Measured from the ball's near side: full brightness at gap 0, a ninth of it at the light's
    // range.
    float x = gap / std::max(light.range, 0.001f);
    return brightness / (1.0f + 8.0f * x * x);
}

int LightPicker::pick(const std::vector<LightItem>& lights, const BoundingSphere& bounds, Choice& chosen) {
    // (rank, index): directional lights rank above all others.
    std::array<std::pair<float, int>, maxLights> best{};
    int count = 0;
    for (int i = 0; i < static_cast<int>(lights.size()); ++i) {
        const LightItem& light = lights[i];
        if (light.intensity <= 0.0f || !reaches(light, bounds)) continue;
        float rank = strengthAt(light, bounds) + (light.type == LightType::Directional ? 1e6f : 0.0f);
        if (count < maxLights) {
            best[count++] = {rank, i};
            continue;
        }
        // Reached only with all slots filled, so the search sees no blank entries. On equal rank
        // the earlier light stays.
        auto weakest = std::min_element(best.begin(), best.end());
        if (rank > weakest->first) *weakest = {rank, i};
    }
    // Back in scene order, so that a light keeps its slot while the set stays the same. A plain
    // insertion sort: std::sort on this tiny array trips a false array-bounds warning in GCC 12.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && best[j - 1].second > best[j].second; --j) std::swap(best[j - 1], best[j]);
    for (int i = 0; i < count; ++i) chosen[i] = best[i].second;
    return count;
}

} // namespace eng
