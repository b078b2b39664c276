#include "pursuers/HumanMaStatics.h"

#include "state/SharedStatic.h"

glm::vec3 HumanMaStatics::PositionGo{0.0f, 0.0f, 0.0f};
glm::vec3 HumanMaStatics::PositionOld{0.0f, 0.0f, 0.0f};

namespace {
const bool registered = [] {
    shareStatic("state", "HumanMa.PositionGo", HumanMaStatics::PositionGo);
    shareStatic("state", "HumanMa.PositionOld", HumanMaStatics::PositionOld);
    return true;
}();
} // namespace
