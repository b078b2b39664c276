/*
 * Runs a door's tap in two halves that meet in clickTime: an accepted press stamps it, and the
 * release toggles through OpenClose only while that stamp is fresh and ReleaseAllowed agrees.
 */
#include "world/TappedDoor.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobal.h"
#include "world/TapRule.h"

namespace {
constexpr float kReach = 4.0f;
}

void TappedDoor::start() {
    Player = engine().find("FPSController");
    AngleY = transform().eulerAngles().y;
    AngleX = transform().eulerAngles().x;
}

float TappedDoor::TapReach() const { return kReach; }

bool TappedDoor::InReach() const { return TapRule::InReach(Player, gameObject(), kReach); }

bool TappedDoor::Press() { return TapRule::Press(*this, Player, kReach, clickTime); }

// Out of reach nothing happens, not even the message; with the wrong item clickTime keeps its old
// value.
void TappedDoor::PressWithTool(const std::string& tool, const std::string& message) {
    if (!InReach()) return;
    if (VariblesGlobal::SelectObject == tool)
        Press();
    else
        InfoBoxShow::Show(engine(), message);
}

void TappedDoor::onPointerUp() {
    if (TapRule::Release(*this, Player, kReach, clickTime) && ReleaseAllowed()) OpenClose();
}
