#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The knife: cuts a piece from the big piece of meat.
class Knife : public HandItemPickUp {
public:
    Knife() : HandItemPickUp({"Knife", 3.0f, true, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(Knife)
