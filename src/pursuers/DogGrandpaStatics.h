#pragma once

#include <glm/vec3.hpp>

#include "state/SharedStatic.h"

#define DOG_GRANDPA_STATICS(X, Owner) \
    X(Owner, glm::vec3, PositionGo, glm::vec3(0.0f, 0.0f, 0.0f)) /* where it runs to */                                             \
    X(Owner, glm::vec3, PositionOld, glm::vec3(0.0f, 0.0f, 0.0f)) /* its position in the previous frame, to see that it is stuck */

/// The class statics of `DogGrandpa` (the dog), shared with other scripts. `DogGrandpa` derives
/// from this struct, so that `DogGrandpa::PositionGo` names them; they live here so that
/// the scripts that write them need not see the whole class, and so that they reset with
/// the rest of the shared state.
struct DogGrandpaStatics {
    SHARED_STATICS_DECLARE(DOG_GRANDPA_STATICS)
};
