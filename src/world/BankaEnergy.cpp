#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/CanvasCopy.h"
#include "player/InfoBoxShow.h"
#include "player/Label.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/SupplyPickUp.h"

/// An energy drink: counted, and drunk later from the drink icon, which appears with the first.
class BankaEnergy : public SupplyPickUp {
protected:
    void Count() override {
        VariblesGlobal::BankaEnergy += 1;
        Label::Set(engine().find("TextBankaEnergy"), std::to_string(VariblesGlobal::BankaEnergy));
        InfoBoxShow::Show(engine(), VariblesGlobalText::Text57);
        if (!engine().find("IcoBankaEnergy")) CanvasCopy::Create(engine(), "UI/IcoBankaEnergy", "IcoBankaEnergy");
    }
};

ENG_REGISTER_COMPONENT(BankaEnergy)
