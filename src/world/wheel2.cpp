#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobalText.h"
#include "world/HandItemPickUp.h"

/// The front right wheel of the car; says so at every take.
class wheel2 : public HandItemPickUp {
public:
    wheel2() : HandItemPickUp({"wheel2", 3.0f, false, true, &VariblesGlobalText::Text16}) {}
};

ENG_REGISTER_COMPONENT(wheel2)
