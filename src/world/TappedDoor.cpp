#include "world/TappedDoor.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "world/TapRule.h"

namespace {
constexpr float kReach = 4.0f;
}

void TappedDoor::start() { Player = engine().find("FPSController"); }

bool TappedDoor::InReach() const { return TapRule::InReach(Player, gameObject(), kReach); }

bool TappedDoor::Press() { return TapRule::Press(*this, Player, kReach, clickTime); }

void TappedDoor::onPointerUp() {
    if (TapRule::Release(*this, Player, kReach, clickTime) && ReleaseAllowed()) OpenClose();
}
