#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The wire cutters: cut the red cable.
class Kusachki : public HandItemPickUp {
public:
    Kusachki() : HandItemPickUp({"Kusachki", 3.0f, true, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(Kusachki)
