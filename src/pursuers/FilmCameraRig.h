#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace eng {
class AudioSource;
class GameObject;
} // namespace eng

/// A camera rig of the bad-ending films: the player's eyes, dragged along while they look at
/// a moving target, through a clock of 13 timed steps.
class FilmCameraRig : public eng::Component {
public:
    static constexpr int kSteps = 13;

    glm::vec3 CamPos{0.0f};
    glm::vec3 LookPos{0.0f};
    eng::GameObject* LookCamera1 = nullptr;
    eng::AudioSource* Drag = nullptr;
    std::array<float, kSteps> TimerLook{};
    float TimerMove = 17.5f;
    int StateLook = 0;
    int StateAddForce = 0;
    int StateDeath = 0;

protected:
    explicit FilmCameraRig(const std::array<float, kSteps>& timerLook) : TimerLook(timerLook) {}

    /// Takes the rig's and the target's positions and the dragging sound.
    void TakeStart(const std::string& lookTarget);
    /// Lowers `TimerMove`; true while the rig is still being dragged.
    bool Dragging();
    /// Runs down the current step; a step that ran out gives way to the next in the same frame.
    void StepClock();
    /// Moves the target by a speed per second and puts it at `LookPos`.
    void MoveTarget(const glm::vec3& perSecond);
    void LookAtTarget();
    void SilenceDrag();
    /// Gives the rig a body and pushes it once.
    void Throw(const glm::vec3& force);
    float DeltaTime() const;
};
