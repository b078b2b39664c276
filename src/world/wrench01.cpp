#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The wrench: undoes the screws.
class wrench01 : public HandItemPickUp {
public:
    wrench01() : HandItemPickUp({"wrench01", 3.0f, true, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(wrench01)
