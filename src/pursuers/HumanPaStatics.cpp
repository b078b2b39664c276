#include "pursuers/HumanPaStatics.h"

#include "state/SharedStatic.h"

glm::vec3 HumanPaStatics::PositionGo{0.0f, 0.0f, 0.0f};
int HumanPaStatics::State2 = 0;
bool HumanPaStatics::CameraPosition = true;
glm::vec3 HumanPaStatics::PositionOld{0.0f, 0.0f, 0.0f};

namespace {
const bool registered = [] {
    shareStatic("state", "HumanPa.PositionGo", HumanPaStatics::PositionGo);
    shareStatic("state", "HumanPa.State2", HumanPaStatics::State2);
    shareStatic("state", "HumanPa.CameraPosition", HumanPaStatics::CameraPosition);
    shareStatic("state", "HumanPa.PositionOld", HumanPaStatics::PositionOld);
    return true;
}();
} // namespace
