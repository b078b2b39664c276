#pragma once

#include <glm/vec3.hpp>

namespace eng {
class Component;
}

/// The end of a thing broken to pieces: its debris (a template placed at the thing's position
/// plus an offset), and the sound of breaking at the thing; the thing itself is destroyed.
void Smash(eng::Component& self, const char* debris, const glm::vec3& offset, const char* sound);

/// A noise of the player's: the granny's goal becomes where he stands.
void NoiseAtPlayer(const eng::Component& self);
