#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobal.h"
#include "world/ScrewSet.h"

/// A screw of the set that holds "Krishka" (counted in `VariblesGlobal::Wrench2`).
class screwObject2 : public ScrewSet {
public:
    screwObject2() : ScrewSet({&VariblesGlobal::Wrench2, "Krishka", false}) {}
};

ENG_REGISTER_COMPONENT(screwObject2)
