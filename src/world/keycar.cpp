/*
 * Supplies only the key's settings; the pick-up behaviour is inherited from HandItemPickUp.
 */
#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The car key.
class keycar : public HandItemPickUp {
public:
    keycar() : HandItemPickUp({"keycar", 3.0f, false, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(keycar)
