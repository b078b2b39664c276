#pragma once

#include <glm/vec3.hpp>

#include "state/SharedStatic.h"

#define HUMAN_MA_STATICS(X, Owner) \
    X(Owner, glm::vec3, PositionGo, glm::vec3(0.0f, 0.0f, 0.0f)) /* where she walks to; noises overwrite it */                       \
    X(Owner, glm::vec3, PositionOld, glm::vec3(0.0f, 0.0f, 0.0f)) /* her position in the previous frame, to see that she is stuck */

/// The class statics of `HumanMa` (the granny), shared with other scripts. `HumanMa` derives
/// from this struct, so that `HumanMa::PositionGo` names them; they live here so that
/// the scripts that write them need not see the whole class, and so that they reset with
/// the rest of the shared state.
struct HumanMaStatics {
    SHARED_STATICS_DECLARE(HUMAN_MA_STATICS)
};
