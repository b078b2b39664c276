/*
 * Tests the held item on the press alone: a refused press leaves clickTime stale, so the release
 * that follows normally fails the time check.
 */
#include "world/ToolTap.h"

#include "platform/core/Engine.h"
#include "player/InfoBoxShow.h"
#include "world/TapRule.h"

void ToolTap::start() { Player = engine().find("FPSController"); }

void ToolTap::onPointerDown() {
    if (!TapRule::InReach(Player, gameObject(), Radius())) return;
    if (Accepts())
        clickTime = TapRule::Now(*this);
    else if (const std::string* message = Refusal())
        InfoBoxShow::Show(engine(), *message);
}

void ToolTap::onPointerUp() {
    if (TapRule::Release(*this, Player, Radius(), clickTime)) TakeObject();
}
