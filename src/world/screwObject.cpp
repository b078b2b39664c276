#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobal.h"
#include "world/ScrewSet.h"

/// A screw of the set that holds "Krishka" (counted in `VariblesGlobal::Wrench`).
class screwObject : public ScrewSet {
public:
    screwObject() : ScrewSet({&VariblesGlobal::Wrench, "Krishka", false}) {}
};

ENG_REGISTER_COMPONENT(screwObject)
