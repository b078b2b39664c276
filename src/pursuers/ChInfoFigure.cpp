/*
 * Starts the walk, then turns the figure each frame; the derived figures supply only names and the
 * mute switch through the constructor.
 */
#include "pursuers/ChInfoFigure.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

ChInfoFigure::ChInfoFigure(std::vector<std::string> parameters, std::string walk, std::string cameraName, bool muteSteps)
    : parameters_(std::move(parameters)), walk_(std::move(walk)), cameraName_(std::move(cameraName)),
      muteSteps_(muteSteps) {}

void ChInfoFigure::SetAnimate(const std::string& name) {
    // A repeated name returns early, so the animator is not reset every time; onEnable clears
    // AnimT2 to get past this check.
    if (AnimT2 && *AnimT2 == name) return;
    AnimT2 = name;
    auto* animator = gameObject().getComponent<eng::Animator>();
    if (!animator) return;
    for (const std::string& p : parameters_) animator->setBool(p, false);
    animator->setBool(name, true);
}

void ChInfoFigure::onEnable() {
    // Each time the figure is shown its walk starts again.
    AnimT2.reset();
    SetAnimate(walk_);
}

void ChInfoFigure::start() {
    StepSound = gameObject().getComponent<eng::AudioSource>();
    // Found even if it is already inactive, which a second figure naming the same camera would
    // need.
    Camera = engine().scene().findIncludingInactive(cameraName_);
    SetAnimate(walk_);
    if (Camera) Camera->setActive(false);
    if (muteSteps_ && StepSound) StepSound->volume = 0.0f;
}

void ChInfoFigure::update() {
    // The angle is summed here and not read back from the rotation; at 40 degrees a second a full
    // turn takes 9 s.
    Yrot += 40.0f * engine().time().deltaTime;
    const glm::vec3 angles = transform().eulerAngles();
    transform().setRotation(eng::Transform::fromEuler({angles.x, Yrot, angles.z}));
}
