#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The axe: breaks the barrel and the box.
class Axe : public HandItemPickUp {
public:
    Axe() : HandItemPickUp({"Axe", 3.0f, false, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(Axe)
