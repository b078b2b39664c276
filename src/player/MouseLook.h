#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace eng {
class Transform;
struct VirtualInput;
} // namespace eng

/// Turns the body about the vertical axis and the view about its horizontal axis by this
/// frame's drag times the player's sensitivity, the view's pitch kept within limits.
class MouseLook {
public:
    bool clampVerticalRotation = true;
    float MinimumX = -90.0f;
    float MaximumX = 90.0f;
    bool smooth = false;
    float smoothTime = 5.0f;
    bool lockCursor = true;
    glm::quat m_CharacterTargetRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat m_CameraTargetRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_cursorIsLocked = true;
    glm::vec2 LookAxis{0.0f};  ///< the drag of this frame, in pixels
    float CameraY = 0.0f;

    void Init(const eng::Transform& character, const eng::Transform& camera);
    /// `dt` is the frame time; `input` (may be null) takes the cursor lock.
    void LookRotation(eng::Transform& character, eng::Transform& camera, float dt, eng::VirtualInput* input);
    void SetCursorLock(bool value, eng::VirtualInput* input);
    void UpdateCursorLock(eng::VirtualInput* input);

    /// The rotation with its pitch about x limited to [min, max] degrees.
    static glm::quat ClampRotationAroundXAxis(glm::quat q, float minimum, float maximum);

private:
    void InternalLockUpdate(eng::VirtualInput& input);
};
