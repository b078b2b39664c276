#pragma once

#include "platform/nav/NavGeometry.h"

namespace eng {

class Scene;

/// The navigation bake's input from a scene: the solid colliders of its active objects that
/// do not move on their own (no rigid body, character controller or agent), and the cut-out
/// bounds of the colliders under a carving `NavExclude`.
NavGeometry collectNavGeometry(const Scene& scene);

} // namespace eng
