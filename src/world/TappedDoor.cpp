#include "world/TappedDoor.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "world/TapRule.h"

namespace {
constexpr float kReach = 4.0f;
}

void TappedDoor::start() { Player = engine().find("FPSController"); }

bool TappedDoor::InReach() const { return TapRule::InReach(Player, gameObject(), kReach); }

bool TappedDoor::Press() {
    if (!InReach()) return false;
    clickTime = engine().time().time;
    return true;
}

void TappedDoor::onPointerUp() {
    if (TapRule::Accepts(engine(), clickTime, Player, gameObject(), kReach) && ReleaseAllowed()) OpenClose();
}
