#pragma once

#include <glm/vec3.hpp>

/// The class statics of `DogGrandpa` (the dog), shared with other scripts. `DogGrandpa` derives
/// from this struct, so that `DogGrandpa::PositionGo` names them; they live here so that
/// the scripts that write them need not see the whole class, and so that they reset with
/// the rest of the shared state.
struct DogGrandpaStatics {
    static glm::vec3 PositionGo;  // where it runs to
    static glm::vec3 PositionOld;  // its position in the previous frame, to see that it is stuck
};
