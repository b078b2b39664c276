#pragma once

#include <glm/vec3.hpp>

/// The class statics of `HumanMa` (the granny), shared with other scripts. `HumanMa` derives
/// from this struct, so that `HumanMa::PositionGo` names them; they live here so that
/// the scripts that write them need not see the whole class, and so that they reset with
/// the rest of the shared state.
struct HumanMaStatics {
    static glm::vec3 PositionGo;  // where she walks to; noises overwrite it
    static glm::vec3 PositionOld;  // her position in the previous frame, to see that she is stuck
};
