/*
 * Gives the film cameras their common tools: a drag timer, a step clock, a moving look target and
 * a final throw. TakeStart has to run first, because MoveTarget adds to the LookPos it reads and
 * would otherwise start from the origin.
 */
#include "pursuers/FilmCameraRig.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

void FilmCameraRig::TakeStart(const std::string& lookTarget) {
    CamPos = transform().position();
    LookCamera1 = engine().find(lookTarget);
    if (LookCamera1) LookPos = LookCamera1->transform().position();
    Drag = gameObject().getComponent<eng::AudioSource>();
}

bool FilmCameraRig::Dragging() {
    TimerMove -= DeltaTime();
    return TimerMove > 0.0f;
}

void FilmCameraRig::StepClock() {
    // After the last step the clock stands at 13, which is also past the end of the array.
    if (StateLook >= kSteps) return;
    float& left = TimerLook[static_cast<std::size_t>(StateLook)];
    left -= DeltaTime();
    // Overshoot is not carried over: with 0.01 s left, a 0.03 s frame ends the step and the next
    // one still starts with its full time.
    if (left < 0.0f) ++StateLook;
}

void FilmCameraRig::MoveTarget(const glm::vec3& perSecond) {
    LookPos += perSecond * DeltaTime();
    if (LookCamera1) LookCamera1->transform().setPosition(LookPos);
}

void FilmCameraRig::LookAtTarget() {
    if (LookCamera1) transform().lookAt(LookCamera1->transform().position());
}

void FilmCameraRig::SilenceDrag() {
    if (Drag) Drag->stop();
}

namespace {
// The drag of a limp body on the boards: a throw carries it a few metres, not across the barn.
constexpr float kThrownDrag = 3.0f;
} // namespace

void FilmCameraRig::Throw(const glm::vec3& force) {
    auto& body = gameObject().addComponent<eng::Rigidbody>();
    body.drag = kThrownDrag;
    body.addForce(force);
}

float FilmCameraRig::DeltaTime() const { return engine().time().deltaTime; }
