#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The red key: opens the doors locked with it.
class KeyRed : public HandItemPickUp {
public:
    KeyRed() : HandItemPickUp({"KeyRed", 3.0f, true, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(KeyRed)
