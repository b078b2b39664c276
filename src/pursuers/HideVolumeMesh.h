#pragma once

namespace eng {
class GameObject;
}

/// Hides the mesh of a trigger volume, which the scene shows only to place it.
void HideVolumeMesh(eng::GameObject& volume);
