/*
 * Replaces a broken object with debris and a sound, and separately points the pursuer's goal at
 * the player.
 */
#include "world/Smash.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "pursuers/HumanMaStatics.h"
#include "world/DoorTurn.h"

void Smash(eng::Component& self, const char* debris, const glm::vec3& offset, const char* sound) {
    eng::Engine& engine = self.engine();
    // Copied before the object is destroyed; the offset moves the debris but not the sound.
    const glm::vec3 at = self.transform().position();
    engine.instantiate(debris, at + offset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    PlaySoundAt(engine, sound, at);
    engine.destroy(self.gameObject());
}

void NoiseAtPlayer(const eng::Component& self) {
    // Without an "FPSController" the previous goal stays.
    if (eng::GameObject* player = self.engine().find("FPSController"))
        HumanMaStatics::PositionGo = player->transform().position();
}
