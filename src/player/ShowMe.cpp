/*
 * Ends the hiding: clears the shared hide flag, switches off the hiding place's camera and
 * destroys the icon's own object.
 */
#include "player/ShowMe.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/ActionRegistry.h"
#include "state/VariblesGlobal.h"

void ShowMe::ShowMePls() {
    VariblesGlobal::PlayerHide = 0;
    if (Cam) Cam->setEnabled(false);
    engine().destroy(gameObject());
}

ENG_REGISTER_COMPONENT(ShowMe)
ENG_REGISTER_ACTION(ShowMe, ShowMePls)
