#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The loose board. It stays visible when taken: the hand hides it while it is held.
class WoodGM : public HandItemPickUp {
public:
    WoodGM() : HandItemPickUp({"Wood", 5.0f, false, false, nullptr}) {}
};

ENG_REGISTER_COMPONENT(WoodGM)
