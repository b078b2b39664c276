#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobalText.h"
#include "world/HandItemPickUp.h"

/// The screwdriver: opens the safe; says so at every take.
class Screwdriver : public HandItemPickUp {
public:
    Screwdriver() : HandItemPickUp({"Screwdriver", 3.0f, true, true, &VariblesGlobalText::Text21}) {}
};

ENG_REGISTER_COMPONENT(Screwdriver)
