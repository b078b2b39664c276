#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

/// A half line from a camera into the world.
struct ViewRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  ///< unit length
};

/// The camera matrices. The world is left-handed with forward +z; GL's view space looks down
/// -z, so the view matrix mirrors z (and with it the winding of every triangle).
class ViewMath {
public:
    /// World to view space for a camera at a position and rotation (scale ignored).
    static glm::mat4 view(const glm::vec3& position, const glm::quat& rotation);
    /// Perspective with a vertical field of view in degrees.
    static glm::mat4 projection(float fieldOfView, float aspect, float nearPlane, float farPlane);
    /// The ray through a window point (pixels, origin top left).
    static ViewRay screenRay(const glm::mat4& view, const glm::mat4& projection, glm::vec2 point, glm::vec2 screenSize);
};

} // namespace eng
