#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The green key: opens the doors locked with it.
class KeyGreen : public HandItemPickUp {
public:
    KeyGreen() : HandItemPickUp({"KeyGreen", 3.0f, true, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(KeyGreen)
