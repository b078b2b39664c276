/*
 * Opens the grating with the crowbar: PressWithTool handles the press, ReleaseAllowed checks the
 * hand again, and OpenClose tilts and lowers the grating.
 */
#include "world/DoorReshetka.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/DoorTurn.h"

namespace {
constexpr float kDrop = 0.62f;
}

void DoorReshetka::onPointerDown() { PressWithTool("Crowbar", VariblesGlobalText::Text20); }

// The item in the hand may change between press and release, so it is compared here too.
bool DoorReshetka::ReleaseAllowed() const { return VariblesGlobal::SelectObject == "Crowbar"; }

void DoorReshetka::OpenClose() {
    const bool wasClosed = !Open;
    Open = !Open;
    // Only the step from closed to open moves it; the drop is relative, so repeating it would
    // lower the grating by another 0.62.
    if (wasClosed) {
        TurnToX(transform(), AngleX + Angle);
        transform().translate(glm::vec3(0.0f, -kDrop, 0.0f));
        if (auto* box = gameObject().getComponent<eng::BoxCollider>()) box->setEnabled(false);
    }
    PlaySoundAt(engine(), "Sound/OpenMetal", transform().position());
}

ENG_REGISTER_COMPONENT(DoorReshetka, eng::field("Open", &DoorReshetka::Open),
                       eng::field("Angle", &DoorReshetka::Angle))
