/*
 * Flips Open at each accepted tap, then turns the door and slides it along x.
 */
#include "world/DoorSafe.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "state/VariblesGlobalText.h"
#include "world/DoorTurn.h"

namespace {
constexpr float kSlide = 1.34f;
}

void DoorSafe::onPointerDown() { PressWithTool("Screwdriver", VariblesGlobalText::Text12); }

void DoorSafe::OpenClose() {
    Open = !Open;
    TurnToY(transform(), Open ? AngleY + Angle : AngleY);
    // The turn is set outright from AngleY, but the slide adds to the current position: +1.34 on
    // opening, -1.34 on closing.
    transform().translate(glm::vec3(Open ? kSlide : -kSlide, 0.0f, 0.0f));
    PlaySoundAt(engine(), "Sound/safeclick", transform().position());
}

ENG_REGISTER_COMPONENT(DoorSafe, eng::field("Open", &DoorSafe::Open), eng::field("Angle", &DoorSafe::Angle))
