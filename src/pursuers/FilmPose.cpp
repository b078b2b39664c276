/*
 * Switches a film figure's animation; FindAnimator must come before the first SetAnimate, since a
 * name is remembered even without an animator and its repeat is then skipped.
 */
#include "pursuers/FilmPose.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void FilmPose::SetAnimate(const std::string& name) {
    if (AnimT2 && *AnimT2 == name) return;
    AnimT2 = name;
    if (!animator_) return;
    for (const std::string& b : bools_) animator_->setBool(b, false);
    animator_->setBool(name, true);
}

void FilmPose::FindAnimator() { animator_ = gameObject().getComponent<eng::Animator>(); }
