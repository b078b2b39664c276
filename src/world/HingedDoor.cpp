/*
 * Swings the door for taps and for pursuers, whose collisions and trigger entries both end in
 * BotTouch.
 */
#include "world/HingedDoor.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "world/DoorTurn.h"

void HingedDoor::OpenClose() {
    Open = !Open;
    // With AngleY 90 and Angle -80 the door stands at 10 when open and 90 when closed.
    TurnToY(transform(), Open ? AngleY + Angle : AngleY);
    if (typeGO == "door")
        PlaySoundAt(engine(), "Sound/SoundDoor2", transform().position());
    else
        engine().instantiate("Sound/doorOpen");
}

void HingedDoor::PlayRefusal() const { engine().instantiate("Sound/doorClose"); }

void HingedDoor::onContact(const eng::Contact& contact) {
    if (contact.other) BotTouch(*contact.other);
}

void HingedDoor::onTriggerEnter(eng::GameObject& other) { BotTouch(other); }

// Testing Open keeps a second touch from shutting the door again.
void HingedDoor::BotTouch(const eng::GameObject& other) {
    // Locked or not: pursuers pass and leave the door open.
    if (other.compareTag("Bot") && !Open) OpenClose();
}
