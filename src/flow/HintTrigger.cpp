#include "flow/HintTrigger.h"

#include "platform/core/Engine.h"
#include "player/NoRender.h"

void HintTrigger::start() { NoRender::HideMesh(gameObject()); }

void HintTrigger::onTriggerEnter(eng::GameObject& other) {
    // Two of the player's colliders can enter in the same step: the hint still acts once.
    if (fired_ || !other.compareTag("Player")) return;
    fired_ = true;
    Act();
    engine().destroy(gameObject());
}
