#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The saw: cuts the board loose.
class Saw : public HandItemPickUp {
public:
    Saw() : HandItemPickUp({"Saw", 3.0f, false, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(Saw)
