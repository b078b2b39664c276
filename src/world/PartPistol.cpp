#include "platform/core/ComponentRegistry.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/SupplyPickUp.h"

/// A part of the stun gun; two of them are assembled on the workbench.
class PartPistol : public SupplyPickUp {
protected:
    void Count() override {
        int before = VariblesGlobal::PartPistol;
        VariblesGlobal::PartPistol += 1;
        if (before == 0) InfoBoxShow::Show(engine(), VariblesGlobalText::Text9);
        else if (VariblesGlobal::PartPistol == 2) InfoBoxShow::Show(engine(), VariblesGlobalText::Text10);
    }
};

ENG_REGISTER_COMPONENT(PartPistol)
