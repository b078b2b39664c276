#pragma once

#include <glm/vec3.hpp>

/// The class statics of `HumanPa` (the grandpa), shared with other scripts. `HumanPa` derives
/// from this struct, so that `HumanPa::PositionGo` names them; they live here so that
/// the scripts that write them need not see the whole class, and so that they reset with
/// the rest of the shared state.
struct HumanPaStatics {
    static glm::vec3 PositionGo;  // where he walks to; noises and alarms overwrite it
    static int State2;  // 1: an alarm asks him to go to the player's position
    static bool CameraPosition;  // true while he stands within 1 m of his post
    static glm::vec3 PositionOld;  // his position in the previous frame, to see that he is stuck
};
