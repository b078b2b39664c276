/*
 * Accumulates drag into two target rotations, yaw for the character and pitch for the camera, then
 * copies them to the transforms or eases towards them. Init has to run first, or the targets start
 * from no rotation at all. LookAxis must be set anew for each frame, since nothing here clears it.
 */
#include "player/MouseLook.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/Transform.h"
#include "platform/core/VirtualInput.h"
#include "state/VariblesGlobal.h"

void MouseLook::Init(const eng::Transform& character, const eng::Transform& camera) {
    m_CharacterTargetRot = character.localRotation;
    m_CameraTargetRot = camera.localRotation;
}

void MouseLook::LookRotation(eng::Transform& character, eng::Transform& camera, float dt, eng::VirtualInput* input) {
    // With control off the cursor lock is not updated either.
    if (!VariblesGlobal::MouseLookControll) return;
    float yaw = LookAxis.x * VariblesGlobal::Sensitivity;
    float pitch = LookAxis.y * VariblesGlobal::Sensitivity;

    m_CharacterTargetRot = m_CharacterTargetRot * eng::Transform::fromEuler({0.0f, yaw, 0.0f});
    m_CameraTargetRot = m_CameraTargetRot * eng::Transform::fromEuler({-pitch, 0.0f, 0.0f});
    if (clampVerticalRotation) m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot, MinimumX, MaximumX);

    if (smooth) {
        // Held to 1 so that a long frame does not overshoot: 5 * 0.25 s would give 1.25.
        float t = std::clamp(smoothTime * dt, 0.0f, 1.0f);
        character.localRotation = glm::slerp(character.localRotation, m_CharacterTargetRot, t);
        camera.localRotation = glm::slerp(camera.localRotation, m_CameraTargetRot, t);
    } else {
        character.localRotation = m_CharacterTargetRot;
        camera.localRotation = m_CameraTargetRot;
    }
    UpdateCursorLock(input);
}

glm::quat MouseLook::ClampRotationAroundXAxis(glm::quat q, float minimum, float maximum) {
    // After the division x is the tangent of half the pitch. For a pure pitch of 120 degrees it is
    // 1.732, which gives 120 back, is limited to 90 and becomes tan(45) = 1; normalizing restores
    // unit length.
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.0f;
    float angleX = std::clamp(2.0f * glm::degrees(std::atan(q.x)), minimum, maximum);
    q.x = std::tan(0.5f * glm::radians(angleX));
    return glm::normalize(q);
}

void MouseLook::SetCursorLock(bool value, eng::VirtualInput* input) {
    lockCursor = value;
    // Frees the cursor at once, because UpdateCursorLock does nothing while lockCursor is false.
    if (!lockCursor && input) input->cursorLocked = false;
}

void MouseLook::UpdateCursorLock(eng::VirtualInput* input) {
    if (lockCursor && input) InternalLockUpdate(*input);
}

// Desktop only: Escape frees the mouse, a click takes it again.
void MouseLook::InternalLockUpdate(eng::VirtualInput& input) {
    if (input.wasPressed("Escape")) m_cursorIsLocked = false;
    else if (input.pointer(eng::VirtualInput::mousePointer) &&
             input.pointer(eng::VirtualInput::mousePointer)->pressed)
        m_cursorIsLocked = true;
    input.cursorLocked = m_cursorIsLocked;
}
