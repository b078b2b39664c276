/*
 * Replaces the broken ladder with the whole one, which start hides and TakeObject shows again.
 */
#include "world/ladderBroken.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"

void ladderBroken::start() {
    ToolTap::start();
    ladderLong = engine().find("ladderLong811u82");
    if (ladderLong) ladderLong->setActive(false);
}

bool ladderBroken::Accepts() const {
    // Both are needed, and one message answers either lack: a hammer with game2_Gvozdi at 0 is
    // refused just like a wrong item.
    return VariblesGlobal::SelectObject == "Molotok" && VariblesGlobal::game2_Gvozdi > 0;
}

const std::string* ladderBroken::Refusal() const { return &VariblesGlobalText::Text44; }

void ladderBroken::TakeObject() {
    engine().instantiate("Sound/SoundComplete");
    if (ladderLong) ladderLong->setActive(true);
    engine().destroy(gameObject());
}

ENG_REGISTER_COMPONENT(ladderBroken)
