#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// A piece of meat for the dog. It stays visible when taken: the hand keeps its ground item where the meat
/// lay.
class meat : public HandItemPickUp {
public:
    meat() : HandItemPickUp({"meat", 3.0f, false, false, nullptr}) {}
};

ENG_REGISTER_COMPONENT(meat)
