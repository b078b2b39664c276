#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The hammer: breaks the wall and mends the ladder.
class Molotok : public HandItemPickUp {
public:
    Molotok() : HandItemPickUp({"Molotok", 3.0f, false, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(Molotok)
