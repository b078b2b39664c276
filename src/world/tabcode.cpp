#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The sheet with the door code: the hand shows the code drawn for this game.
class tabcode : public HandItemPickUp {
public:
    tabcode() : HandItemPickUp({"Code", 3.0f, false, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(tabcode)
