/*
 * Fills the panel's four labels from the text table when it starts, and answers its two buttons:
 * one opens the store page, the other removes the panel.
 */
#include "flow/StoreLink.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/ActionRegistry.h"
#include "state/VariblesGlobalText.h"

/// The panel of the safe zone that asks the player whether he likes the game.
class PanelSafeZone : public eng::Component {
public:
    void start() override {
        SetText(engine(), "TextRateSafe", VariblesGlobalText::Text34);
        SetText(engine(), "TextCloseBtn", VariblesGlobalText::Text32);
        SetText(engine(), "TextRateSafe2", VariblesGlobalText::Text35);
        SetText(engine(), "TextRateZone68", VariblesGlobalText::Text33);
    }
    void RateIt() { OpenStorePage(engine()); }
    void CloseRate() {
        // Looks the panel up by name, so the object must keep the name HelpSafeZona2 passes when
        // creating it.
        if (eng::GameObject* panel = engine().find("PanelSafeZone")) engine().destroy(*panel);
    }
};

ENG_REGISTER_COMPONENT(PanelSafeZone)
ENG_REGISTER_ACTION(PanelSafeZone, RateIt)
ENG_REGISTER_ACTION(PanelSafeZone, CloseRate)
