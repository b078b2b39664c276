#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The map: only shown in the hand.
class map : public HandItemPickUp {
public:
    map() : HandItemPickUp({"map", 3.0f, false, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(map)
