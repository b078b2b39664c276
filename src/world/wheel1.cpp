#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobalText.h"
#include "world/HandItemPickUp.h"

/// The front left wheel of the car; says so at every take.
class wheel1 : public HandItemPickUp {
public:
    wheel1() : HandItemPickUp({"wheel1", 3.0f, false, true, &VariblesGlobalText::Text16}) {}
};

ENG_REGISTER_COMPONENT(wheel1)
