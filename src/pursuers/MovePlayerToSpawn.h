#pragma once

namespace eng {
class GameObject;
}

/// Puts the player's body at the scene's "SpawnPoint", with its character controller switched
/// off for the move so that it does not sweep there. Does nothing when the scene has no spawn point.
void MovePlayerToSpawn(eng::GameObject& player);
