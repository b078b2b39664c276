/*
 * Decides at the press whether the door answers: RedCabel sets game2_OpenDoor to 1 in scene
 * "game2"; any other value brings a message and the refusal sound.
 */
#include "world/DoorGame2.h"

#include "platform/core/ComponentRegistry.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/DoorTurn.h"

void DoorGame2::start() {
    TappedDoor::start();
    // Open alone turns nothing, so a door set open in the scene is turned here.
    if (Open) TurnToY(transform(), AngleY + Angle);
}

void DoorGame2::onPointerDown() {
    if (VariblesGlobal::game2_OpenDoor == 1) {
        Press();
        return;
    }
    InfoBoxShow::Show(engine(), VariblesGlobalText::Text50);
    PlayRefusal();
}

ENG_REGISTER_COMPONENT(DoorGame2, eng::field("Open", &DoorGame2::Open), eng::field("Angle", &DoorGame2::Angle),
                       eng::field("typeGO", &DoorGame2::typeGO))
