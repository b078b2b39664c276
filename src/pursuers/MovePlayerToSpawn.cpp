/*
 * Moves the player to the spawn point by a plain position write between switching the controller
 * off and on; without a controller the position is still written.
 */
#include "pursuers/MovePlayerToSpawn.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"

void MovePlayerToSpawn(eng::GameObject& player) {
    eng::GameObject* spawn = player.engine().find("SpawnPoint");
    if (!spawn) return;
    auto* controller = player.getComponent<eng::CharacterController>();
    if (controller) controller->setEnabled(false);
    player.transform().setPosition(spawn->transform().position());
    if (controller) controller->setEnabled(true);
}
