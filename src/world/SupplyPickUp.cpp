/*
 * Handles the tap for supplies, leaving to each subclass's Count what the pick-up adds.
 */
#include "world/SupplyPickUp.h"

#include "platform/core/Engine.h"
#include "world/TapRule.h"

namespace {
constexpr float Reach = 3.0f;
}

float SupplyPickUp::TapReach() const { return Reach; }

void SupplyPickUp::start() { Player = engine().find("FPSController"); }

void SupplyPickUp::onPointerDown() { TapRule::Press(*this, Player, Reach, clickTime); }

void SupplyPickUp::onPointerUp() {
    if (TapRule::Release(*this, Player, Reach, clickTime)) TakeObject();
}

void SupplyPickUp::TakeObject() {
    // Count comes before the destroy because it still uses this component's engine().
    Count();
    engine().destroy(gameObject());
}
