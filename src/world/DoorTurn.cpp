/*
 * Turning helpers that set one Euler angle outright instead of adding to it, and a sound helper
 * that instantiates a template.
 */
#include "world/DoorTurn.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

void TurnToY(eng::Transform& transform, float y) {
    glm::vec3 angles = transform.eulerAngles();
    angles.y = y;
    transform.setEulerAngles(angles);
}

void TurnToX(eng::Transform& transform, float x) {
    glm::vec3 angles = transform.eulerAngles();
    angles.x = x;
    transform.setEulerAngles(angles);
}

void PlaySoundAt(eng::Engine& engine, const std::string& resourcePath, const glm::vec3& position) {
    // The quaternion's arguments are w, x, y, z, so this means no rotation.
    engine.instantiate(resourcePath, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
