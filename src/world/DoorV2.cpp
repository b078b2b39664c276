/*
 * Checks Lock at both press and release of a player's tap, while contact with a "Bot" calls
 * OpenClose directly.
 */
#include "world/DoorV2.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "world/DoorTurn.h"

void DoorV2::onPointerDown() {
    if (!Lock) Press();
}

bool DoorV2::ReleaseAllowed() const { return !Lock; }

void DoorV2::OpenClose() {
    Open = !Open;
    // With AngleX 10 and Angle 90 the flap turns to 100, then back to 10.
    TurnToX(transform(), Open ? AngleX + Angle : AngleX);
}

void DoorV2::onContact(const eng::Contact& contact) {
    if (contact.other && contact.other->compareTag("Bot")) OpenClose();
}

ENG_REGISTER_COMPONENT(DoorV2, eng::field("Lock", &DoorV2::Lock), eng::field("Open", &DoorV2::Open),
                       eng::field("Angle", &DoorV2::Angle))
