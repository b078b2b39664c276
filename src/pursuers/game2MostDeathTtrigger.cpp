/*
 * Hides its volume and looks the player object up once at start; later entries move that stored
 * object to the spawn.
 */
#include "pursuers/game2MostDeathTtrigger.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "pursuers/HideVolumeMesh.h"
#include "pursuers/MovePlayerToSpawn.h"

void game2MostDeathTtrigger::start() {
    HideVolumeMesh(gameObject());
    Player = engine().find("FPSController");
}

void game2MostDeathTtrigger::onTriggerEnter(eng::GameObject& other) {
    // `other` only proves that a player came in; the object moved is the one found by name, and
    // without it nothing happens.
    if (other.compareTag("Player") && Player) MovePlayerToSpawn(*Player);
}

ENG_REGISTER_COMPONENT(game2MostDeathTtrigger)
