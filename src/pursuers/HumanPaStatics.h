#pragma once

#include <glm/vec3.hpp>

#include "state/SharedStatic.h"

#define HUMAN_PA_STATICS(X, Owner) \
    X(Owner, glm::vec3, PositionGo, glm::vec3(0.0f, 0.0f, 0.0f)) /* where he walks to; noises and alarms overwrite it */            \
    X(Owner, int, State2, 0) /* 1: an alarm asks him to go to the player's position */                                              \
    X(Owner, bool, CameraPosition, true) /* true while he stands within 1 m of his post */                                          \
    X(Owner, glm::vec3, PositionOld, glm::vec3(0.0f, 0.0f, 0.0f)) /* his position in the previous frame, to see that he is stuck */

/// The class statics of `HumanPa` (the grandpa), shared with other scripts. `HumanPa` derives
/// from this struct, so that `HumanPa::PositionGo` names them; they live here so that
/// the scripts that write them need not see the whole class, and so that they reset with
/// the rest of the shared state.
struct HumanPaStatics {
    SHARED_STATICS_DECLARE(HUMAN_PA_STATICS)
};
