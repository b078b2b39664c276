/*
 * Spawns the climbing camera for a player who taps from below; the ladder itself is left in place.
 */
#include "world/ladder.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

namespace {
constexpr float kUpperFloor = 3.0f;  // a player this high already stands at the top
constexpr float kFacing = 90.0f;
} // namespace

void ladder::start() {
    ToolTap::start();
    CameraLadderDefaultPos = glm::vec3(-89.54f, 2.2f, -90.31f);
}

void ladder::TakeObject() {
    // At a height of 2.9 the tap still climbs; at exactly 3.0 it does nothing.
    if (!Player || Player->transform().position().y >= kUpperFloor) return;
    const glm::quat facing = glm::angleAxis(glm::radians(kFacing), glm::vec3(0.0f, 1.0f, 0.0f));
    engine().instantiate("CameraLaddern", CameraLadderDefaultPos, facing);
}

ENG_REGISTER_COMPONENT(ladder)
