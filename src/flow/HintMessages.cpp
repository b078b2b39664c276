#include "flow/HintTrigger.h"
#include "platform/core/ComponentRegistry.h"
#include "player/CanvasCopy.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobalText.h"

/// The hints that say one thing in the info box; a message that meets a showing box is lost.

/// Before the first cabinet: how to hide.
class HelpShkaff : public HintTrigger {
    void Act() override { InfoBoxShow::Show(engine(), VariblesGlobalText::Text13); }
};

/// Near the car: it can be repaired.
class HelpCar : public HintTrigger {
    void Act() override { InfoBoxShow::Show(engine(), VariblesGlobalText::Text14); }
};

/// Before the hole in the floor: a board is needed.
class HelpDiraPol : public HintTrigger {
    void Act() override { InfoBoxShow::Show(engine(), VariblesGlobalText::Text22); }
};

/// At the safe zone: the pursuers cannot come here.
class HelpSafeZona : public HintTrigger {
    void Act() override { InfoBoxShow::Show(engine(), VariblesGlobalText::Text28); }
};

/// Deeper in the safe zone: the panel that asks for a rating.
class HelpSafeZona2 : public HintTrigger {
    void Act() override { CanvasCopy::Create(engine(), "UI/PanelSafeZone", "PanelSafeZone"); }
};

ENG_REGISTER_COMPONENT(HelpShkaff)
ENG_REGISTER_COMPONENT(HelpCar)
ENG_REGISTER_COMPONENT(HelpDiraPol)
ENG_REGISTER_COMPONENT(HelpSafeZona)
ENG_REGISTER_COMPONENT(HelpSafeZona2)
