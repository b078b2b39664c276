/*
 * Turns the figure toward the player by yaw alone, ignoring the height difference.
 */
#include "pursuers/FilmFigure.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"

namespace {
constexpr float kTurnBlend = 0.1f;
}

FilmFigure::FilmFigure() : FilmPose({"die", "search", "idle", "attack", "walk"}) {}

void FilmFigure::FacePlayer() {
    if (!Player) return;
    const glm::vec3 to = Player->transform().position() - transform().position();
    // Straight above or below there is no horizontal direction to face.
    if (to.x == 0.0f && to.z == 0.0f) return;
    // The yaw is measured from +z: a player along +x gives 90 degrees.
    const glm::quat facing = glm::angleAxis(std::atan2(to.x, to.z), glm::vec3(0.0f, 1.0f, 0.0f));
    transform().setRotation(glm::slerp(transform().rotation(), facing, kTurnBlend));
}
