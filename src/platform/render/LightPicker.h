#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/RenderFrame.h"

namespace eng {

/// A ball around a drawn object in world space.
struct BoundingSphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

/// The ball around a box of local bounds placed in the world.
BoundingSphere worldBounds(const glm::vec3& boundsMin, const glm::vec3& boundsMax, const glm::mat4& world);

/// Chooses the lights that shade one object: every light costs each of its pixels, so an object
/// gets a few, the directional lights and then the point and spot lights that reach it, strongest
/// first.
class LightPicker {
public:
    static constexpr int maxLights = kMaxLightsPerDraw;
    using Choice = std::array<int, maxLights>;

    /// Fills `chosen` with indices into `lights`; returns how many.
    static int pick(const std::vector<LightItem>& lights, const BoundingSphere& bounds, Choice& chosen);
    /// Whether a point or spot light can light any part of the ball (directional: always).
    static bool reaches(const LightItem& light, const BoundingSphere& bounds);
    /// Roughly how bright the light is at the ball, for ranking.
    static float strengthAt(const LightItem& light, const BoundingSphere& bounds);
};

} // namespace eng
