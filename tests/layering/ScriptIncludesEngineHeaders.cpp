// Compiled as a game script: the engine's headers, glm and JSON are what a script sees.
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "state/VariblesGlobal.h"

int layeringProbe() { return VariblesGlobal::GameMode; }
