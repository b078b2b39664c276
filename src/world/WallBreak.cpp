/*
 * Ends an accepted hammer tap by spawning a sound and "WallEmu", making noise at the player and
 * destroying the wall.
 */
#include "world/WallBreak.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/Smash.h"

bool WallBreak::Accepts() const { return VariblesGlobal::SelectObject == "Molotok"; }

const std::string* WallBreak::Refusal() const { return &VariblesGlobalText::Text15; }

void WallBreak::TakeObject() {
    engine().instantiate("Sound/wallBreak");
    NoiseAtPlayer(*this);
    // The offset is in world axes, so it does not turn with the wall's rotation.
    const glm::vec3 at = transform().position();
    engine().instantiate("WallEmu", at + glm::vec3(0.26f, 1.5f, 0.0f), transform().rotation());
    engine().destroy(gameObject());
}

ENG_REGISTER_COMPONENT(WallBreak)
