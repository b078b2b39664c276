#include "platform/core/ComponentRegistry.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobalText.h"
#include "world/HandItemPickUp.h"

/// The stun gun. Its message comes with the first take of this object only, whether or not the
/// info box could show it.
class Pistol : public HandItemPickUp {
public:
    int StateText = 0;

    Pistol() : HandItemPickUp({"Pistol", 3.0f, true, true, &VariblesGlobalText::Text3}) {}

protected:
    void ShowMessage() override {
        if (StateText != 0) return;
        StateText = 1;
        InfoBoxShow::Show(engine(), *settings().message);
    }
};

ENG_REGISTER_COMPONENT(Pistol)
