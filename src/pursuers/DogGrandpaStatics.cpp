#include "pursuers/DogGrandpaStatics.h"

#include "state/SharedStatic.h"

glm::vec3 DogGrandpaStatics::PositionGo{0.0f, 0.0f, 0.0f};
glm::vec3 DogGrandpaStatics::PositionOld{0.0f, 0.0f, 0.0f};

namespace {
const bool registered = [] {
    shareStatic("state", "DogGrandpa.PositionGo", DogGrandpaStatics::PositionGo);
    shareStatic("state", "DogGrandpa.PositionOld", DogGrandpaStatics::PositionOld);
    return true;
}();
} // namespace
