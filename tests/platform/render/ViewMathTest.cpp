/*
 * Checks the camera matrices and the pointer ray against positions worked out by hand. The first
 * test projects world points to the screen, the second goes back from a pixel to a world ray. Both
 * rest on an unrotated camera looking along +z with y up.
 */
#include "platform/render/ViewMath.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {

glm::vec3 ndc(const glm::mat4& view, const glm::mat4& projection, glm::vec3 world) {
    glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(ViewMath, forwardIsTheCentreRightIsRightAndUpIsUp) {
    glm::quat yaw = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // forward +x, right -z
    glm::mat4 view = ViewMath::view({1, 2, 3}, yaw);
    glm::mat4 projection = ViewMath::projection(60.0f, 1.0f, 0.1f, 100.0f);
    glm::vec3 ahead = ndc(view, projection, {11, 2, 3});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    // Two units to the right and ten ahead: x is 2 / (10 * tan 30°), about 0.35.
    EXPECT_GT(ndc(view, projection, {11, 2, 1}).x, 0.1f);
    EXPECT_GT(ndc(view, projection, {11, 4, 3}).y, 0.1f);
    EXPECT_GT(ndc(view, projection, {-9, 2, 3}).z, 1.0f);  // behind the camera: clipped
}

TEST(ViewMath, screenRaysStartAtTheCameraAndPassThroughThePointer) {
    glm::mat4 view = ViewMath::view({0, 1, -5}, glm::quat(1, 0, 0, 0));
    glm::mat4 projection = ViewMath::projection(90.0f, 2.0f, 0.1f, 100.0f);
    // Pixel (200, 100) is the middle of a 400 by 200 window, so the ray follows the camera's
    // forward axis.
    ViewRay centre = ViewMath::screenRay(view, projection, {200, 100}, {400, 200});
    EXPECT_NEAR(glm::distance(centre.origin, glm::vec3(0, 1, -5)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(centre.direction, glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
    // The top-right corner: 45 degrees up, and out to the side by the aspect ratio.
    ViewRay corner = ViewMath::screenRay(view, projection, {400, 0}, {400, 200});
    // Half of the 90 degree field gives tan 45° = 1 up per unit forward, and the aspect of 2 makes
    // that 2 sideways. Pointer y counts from the top, so 0 means up.
    EXPECT_NEAR(glm::distance(corner.direction, glm::normalize(glm::vec3(2, 1, 1))), 0.0f, 1e-4f);
}

} // namespace
} // namespace eng
