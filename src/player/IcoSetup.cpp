#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ActionRegistry.h"
#include "player/CanvasCopy.h"

/// The settings button: opens the settings panel.
class IcoSetup : public eng::Component {
public:
    void ShowSetup() { CanvasCopy::Create(engine(), "UI/PanelSetup", "PanelSetup"); }
};

ENG_REGISTER_COMPONENT(IcoSetup)
ENG_REGISTER_ACTION(IcoSetup, ShowSetup)
