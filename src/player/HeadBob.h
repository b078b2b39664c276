#pragma once

#include <vector>

#include <glm/vec3.hpp>

/// The view's sway while walking: the camera's local position follows a looping curve, sideways
/// once and up and down twice per step cycle, advanced by the walking speed.
class HeadBob {
public:
    float HorizontalBobRange = 0.05f;
    float VerticalBobRange = 0.05f;
    /// One loop of the curve, sampled evenly (values from -1 to 1, first and last equal).
    std::vector<float> Bobcurve{0.0f, 1.0f, 0.0f, -1.0f, 0.0f};
    float VerticaltoHorizontalRatio = 2.0f;

    void Setup(const glm::vec3& cameraLocalPosition, float bobBaseInterval);
    /// The camera's local position after walking at `speed` for `dt` seconds.
    glm::vec3 DoHeadBob(float speed, float dt);

private:
    glm::vec3 origin_{0.0f};
    float interval_ = 1.0f;
    float cycleX_ = 0.0f;
    float cycleY_ = 0.0f;

    float Curve(float cycle) const;
};
