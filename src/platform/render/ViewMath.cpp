/*
 * Builds camera matrices and takes a window point back through their inverse to a world ray. It
 * keeps no state, so the ray fits the picture only when given the matrices it was drawn with.
 */
#include "platform/render/ViewMath.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

glm::mat4 ViewMath::view(const glm::vec3& position, const glm::quat& rotation) {
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::normalize(rotation));
    // The mirror acts after the inverse: for an unrotated camera at the origin, a point at z = 5
    // lands at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 ViewMath::projection(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    nearPlane = std::max(nearPlane, 0.001f);
    // Uses the near plane already raised: 0 and 0 become 0.001 and 0.00101, so the depth range is
    // never empty.
    farPlane = std::max(farPlane, nearPlane * 1.01f);
    return glm::perspective(fov, std::max(aspect, 0.001f), nearPlane, farPlane);
}

ViewRay ViewMath::screenRay(const glm::mat4& view, const glm::mat4& projection, glm::vec2 point,
                            glm::vec2 screenSize) {
    // Flips y: in an 800 by 600 window, (200, 150) becomes (-0.5, 0.5).
    glm::vec2 ndc(2.0f * point.x / screenSize.x - 1.0f, 1.0f - 2.0f * point.y / screenSize.y);
    glm::mat4 toWorld = glm::inverse(projection * view);
    glm::vec4 nearPoint = toWorld * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = toWorld * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    glm::mat4 cameraToWorld = glm::inverse(view);
    return {glm::vec3(cameraToWorld[3]), glm::normalize(b - a)};
}

} // namespace eng
