#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The dark key: opens the doors locked with it.
class KeyDark : public HandItemPickUp {
public:
    KeyDark() : HandItemPickUp({"KeyDark", 3.0f, true, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(KeyDark)
