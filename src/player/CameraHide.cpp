/*
 * Hides the player when a tap on this object is completed, and switches the view to the camera
 * inside. Pointer down tests reach and sight and notes the time; pointer up lets TapRule judge the
 * release and then calls HideMe().
 */
#include "player/CameraHide.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "player/CanvasCopy.h"
#include "player/InfoBoxShow.h"
#include "player/ShowMe.h"
#include "pursuers/HumanMaStatics.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/TapRule.h"

namespace {
// Shared by the press, the release and TapReach(), so the crosshair grows at the distance where a
// tap works.
constexpr float Reach = 4.0f;
}

float CameraHide::TapReach() const { return Reach; }

void CameraHide::start() {
    Player = engine().find("FPSController");
    Cam = gameObject().getComponentInChildren<eng::Camera>(true);
    // Off until HideMe() turns it on.
    if (Cam) Cam->setEnabled(false);
}

void CameraHide::onPointerDown() {
    if (!TapRule::InReach(Player, gameObject(), Reach)) return;
    // A press while seen only shows the message and leaves clickTime unchanged.
    if (VariblesGlobal::MaSee != 1 && VariblesGlobal::PaSee != 1) clickTime = TapRule::Now(*this);
    else InfoBoxShow::Show(engine(), VariblesGlobalText::Text4);
}

void CameraHide::onPointerUp() {
    if (TapRule::Release(*this, Player, Reach, clickTime)) HideMe();
}

// Tests neither reach nor sight: the pointer handlers do that before calling.
void CameraHide::HideMe() {
    // One hide in three makes a noise the granny comes to look at.
    if (CallGrandMA && engine().random().range(0, 3) == 0 && Player)
        HumanMaStatics::PositionGo = Player->transform().position();
    // The icon is handed the same camera that is enabled below.
    if (eng::GameObject* icon = CanvasCopy::Create(engine(), "UI/icoShowMe", "icoShowMe"))
        if (auto* showMe = icon->getComponent<ShowMe>()) showMe->Cam = Cam;
    engine().instantiate("Sound/SoundCabinet");
    VariblesGlobal::PlayerHide = 1;
    if (Cam) Cam->setEnabled(true);
}

ENG_REGISTER_COMPONENT(CameraHide, eng::field("CallGrandMA", &CameraHide::CallGrandMA))
