/*
 * Parks the pistol 100 units down at start and returns it to its remembered place once PartPistol
 * reaches 2; State then ends further taps.
 */
#include "world/warbench.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/DoorTurn.h"

namespace {
constexpr float kOutOfReach = 100.0f;
}

void warbench::start() {
    ToolTap::start();
    gm_pistol = engine().find("gm_Pistol");
    if (!gm_pistol) return;
    // Saved before the move, since TakeObject restores this exact position.
    PosPistol = gm_pistol->transform().position();
    gm_pistol->transform().setPosition(PosPistol - glm::vec3(0.0f, kOutOfReach, 0.0f));
}

void warbench::TakeObject() {
    if (State == 1) return;
    // A count of 1 still gets the message.
    if (VariblesGlobal::PartPistol > 1) {
        PlaySoundAt(engine(), "Sound/metalhit", transform().position());
        if (gm_pistol) gm_pistol->transform().setPosition(PosPistol);
        State = 1;
    } else {
        InfoBoxShow::Show(engine(), VariblesGlobalText::Text11);
    }
}

ENG_REGISTER_COMPONENT(warbench)
