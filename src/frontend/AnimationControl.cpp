/*
 * Plays one of two named clips on the linked animation; without an animation both methods do
 * nothing.
 */
#include "frontend/AnimationControl.h"

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ActionRegistry.h"

void AnimationControl::ShowAnimation() {
    if (menuAnimation) menuAnimation->play(_ShowAnimation);
}

void AnimationControl::HideAnimation() {
    if (menuAnimation) menuAnimation->play(_HideAnimation);
}

// The clip names are scene data and have to match clips of the linked animation; the methods are
// registered as actions under their own names.
ENG_REGISTER_COMPONENT(AnimationControl, eng::componentField("menuAnimation", &AnimationControl::menuAnimation),
                       eng::field("_ShowAnimation", &AnimationControl::_ShowAnimation),
                       eng::field("_HideAnimation", &AnimationControl::_HideAnimation))
ENG_REGISTER_ACTION(AnimationControl, ShowAnimation)
ENG_REGISTER_ACTION(AnimationControl, HideAnimation)
