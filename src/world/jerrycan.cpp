#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobalText.h"
#include "world/HandItemPickUp.h"

/// The petrol can, for the car; says so at every take.
class jerrycan : public HandItemPickUp {
public:
    jerrycan() : HandItemPickUp({"jerrycan", 3.0f, false, true, &VariblesGlobalText::Text16}) {}
};

ENG_REGISTER_COMPONENT(jerrycan)
