#include "platform/core/ComponentRegistry.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/SupplyPickUp.h"

/// The nails, for mending the broken ladder with the hammer.
class Gvozi : public SupplyPickUp {
protected:
    void Count() override {
        InfoBoxShow::Show(engine(), VariblesGlobalText::Text45);
        VariblesGlobal::game2_Gvozdi = 1;
    }
};

ENG_REGISTER_COMPONENT(Gvozi)
