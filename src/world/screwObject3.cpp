#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobal.h"
#include "world/ScrewSet.h"

/// A screw of the set that holds "Dver" (counted in `VariblesGlobal::Wrench3`).
class screwObject3 : public ScrewSet {
public:
    screwObject3() : ScrewSet({&VariblesGlobal::Wrench3, "Dver", true}) {}
};

ENG_REGISTER_COMPONENT(screwObject3)
