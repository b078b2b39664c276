#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobal.h"
#include "world/ScrewSet.h"

/// A screw of the set that holds "Dver2" (counted in `VariblesGlobal::Wrench4`).
class screwObject4 : public ScrewSet {
public:
    screwObject4() : ScrewSet({&VariblesGlobal::Wrench4, "Dver2", true}) {}
};

ENG_REGISTER_COMPONENT(screwObject4)
