#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The crowbar: opens the grating.
class Crowbar : public HandItemPickUp {
public:
    Crowbar() : HandItemPickUp({"Crowbar", 3.0f, false, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(Crowbar)
