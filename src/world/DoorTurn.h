#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace eng {
class Engine;
class Transform;
} // namespace eng

/// Sets the rotation about the vertical axis (Euler y, degrees), keeping x and z.
void TurnToY(eng::Transform& transform, float y);
/// Sets the rotation about the object's x axis (Euler x, degrees), keeping y and z.
void TurnToX(eng::Transform& transform, float x);
/// A copy of a sound template placed at a point.
void PlaySoundAt(eng::Engine& engine, const std::string& resourcePath, const glm::vec3& position);
