/*
 * Lowers a canvas group's alpha by a fixed step per update while startFadedOut is set; the step
 * ignores frame time, so a full fade takes about 50 frames at any frame rate.
 */
#include "monetization/CanvasGroupFader.h"

#include "platform/core/ComponentField.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/CanvasGroup.h"

void CanvasGroupFader::update() {
    if (!startFadedOut || !canvasGroup) return;
    if (canvasGroup->alpha() == 0.0f) startFadedOut = false;
    canvasGroup->setAlpha(canvasGroup->alpha() - 0.02f);
}

ENG_REGISTER_COMPONENT(CanvasGroupFader, eng::componentField("canvasGroup", &CanvasGroupFader::canvasGroup),
                       eng::field("startFadedOut", &CanvasGroupFader::startFadedOut))
ENG_REGISTER_ACTION(CanvasGroupFader, FadeOut)
