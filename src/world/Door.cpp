#include "world/Door.h"

#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobal.h"

void Door::onPointerDown() {
    if (!Lock) {
        Press();
        return;
    }
    if (LockNameKey != VariblesGlobal::SelectObject) {
        PlayRefusal();
        return;
    }
    // The right key unlocks on the press itself, however the tap ends.
    if (Press()) Lock = false;
}

ENG_REGISTER_COMPONENT(Door, eng::field("Lock", &Door::Lock), eng::field("LockNameKey", &Door::LockNameKey),
                       eng::field("Open", &Door::Open), eng::field("Angle", &Door::Angle),
                       eng::field("typeGO", &Door::typeGO))
