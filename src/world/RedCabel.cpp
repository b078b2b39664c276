/*
 * Cutting the cable sets a global flag chosen by the scene's name, then destroys the cable.
 * DoorGame2 reads its flag at the press, so neither object needs a pointer to the other.
 */
#include "world/RedCabel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "state/VariblesGlobal.h"

void RedCabel::start() {
    ToolTap::start();
    sceneName = engine().scene().name();
    if (sceneName == "game2") {
        // The pointer is kept because TakeObject shows this object again.
        CodeDoorGreen = engine().find("CodeDoorGreen");
        if (CodeDoorGreen) CodeDoorGreen->setActive(false);
    }
}

bool RedCabel::Accepts() const { return VariblesGlobal::SelectObject == "Kusachki"; }

void RedCabel::TakeObject() {
    if (sceneName == "game") VariblesGlobal::Camera01 = 1;
    if (sceneName == "game2") {
        VariblesGlobal::game2_OpenDoor = 1;
        engine().instantiate("sound/SoundElectricalReset");
        if (CodeDoorGreen) CodeDoorGreen->setActive(true);
    }
    engine().destroy(gameObject());
}

ENG_REGISTER_COMPONENT(RedCabel)
