/*
 * Raises the camera alarm when the player enters, unless CameraPosition is unset or the zone is
 * silenced.
 */
#include "player/CameraZone.h"

#include "platform/core/Engine.h"
#include "player/CanvasCopy.h"
#include "player/NoRender.h"
#include "pursuers/HumanPaStatics.h"

void CameraZone::start() { NoRender::HideMesh(gameObject()); }

void CameraZone::onTriggerEnter(eng::GameObject& other) {
    if (!other.compareTag("Player") || !HumanPaStatics::CameraPosition || Silenced()) return;
    // Entering again reuses the icon already shown.
    if (!engine().find("IcoCamera")) CanvasCopy::Create(engine(), "UI/IcoCamera", "IcoCamera");
    HumanPaStatics::State2 = 1;
}
