/*
 * Sends taps through Press and turns the door between AngleY and AngleY + Angle.
 */
#include "world/DoorCode.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "state/VariblesGlobal.h"
#include "world/DoorTurn.h"

void DoorCode::onPointerDown() { Press(); }

void DoorCode::OpenClose() {
    // Tested at the turn, so before the keypad sets "OPEN" Open stays unchanged and no sound
    // plays.
    if (VariblesGlobal::CODEnumberGenerateOpen != "OPEN") return;
    Open = !Open;
    TurnToY(transform(), Open ? AngleY + Angle : AngleY);
    PlaySoundAt(engine(), "Sound/SoundDoor2", transform().position());
}

ENG_REGISTER_COMPONENT(DoorCode, eng::field("Open", &DoorCode::Open), eng::field("Angle", &DoorCode::Angle))
