#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/ActionRegistry.h"

/// A panel whose button continues into chapter one.
class PanelLoad2 : public eng::Component {
public:
    void btnContinue() { engine().loadScene("game"); }
};

ENG_REGISTER_COMPONENT(PanelLoad2)
ENG_REGISTER_ACTION(PanelLoad2, btnContinue)
