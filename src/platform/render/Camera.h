#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/ViewMath.h"

namespace eng {

class Scene;

/// A view into the world from its object's placement, looking along the object's forward.
/// Of all running cameras the one of highest `depth` draws; among equals, the one switched on
/// last. So a catch camera or a hiding place's camera takes over the view while it is on.
/// Scene fields: "fieldOfView", "depth", "near", "far", "clearColor" (the scene's background
/// when not given), and "enabled".
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  ///< vertical, in degrees
    float depth = 0.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool hasClearColor = false;  ///< false: the scene's "background" is used

    ~Camera() override;
    void onEnable() override;
    void onDisable() override;

    /// World to GL view space.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    /// The ray from the camera through a window point (pixels, origin top left).
    ViewRay screenPointToRay(glm::vec2 point, glm::vec2 screenSize) const;
    /// The camera that draws the scene now, or null when none is running.
    static Camera* drawing(const Scene& scene);

    /// Sets the clear colour (and stops using the scene's background).
    void setClearColor(const glm::vec4& color) {
        clearColor = color;
        hasClearColor = true;
    }

private:
    std::uint64_t enabledAt_ = 0;
};

} // namespace eng
