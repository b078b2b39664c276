/*
 * Trigger entries and contacts both end in `Reached`, so the volume reacts whichever way a bot
 * meets it, sets a shared flag and destroys its own object.
 */
#include "pursuers/game2PaTrigger.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "pursuers/HideVolumeMesh.h"
#include "state/VariblesGlobal.h"

void game2PaTrigger::start() { HideVolumeMesh(gameObject()); }

void game2PaTrigger::onTriggerEnter(eng::GameObject& other) { Reached(other); }

void game2PaTrigger::onContact(const eng::Contact& contact) {
    if (contact.other) Reached(*contact.other);
}

void game2PaTrigger::Reached(const eng::GameObject& other) {
    // Other objects leave the volume in place, still waiting for a bot.
    if (!other.compareTag("Bot")) return;
    VariblesGlobal::game2_PosGrandPA = 1;
    engine().destroy(gameObject());
}

ENG_REGISTER_COMPONENT(game2PaTrigger)
