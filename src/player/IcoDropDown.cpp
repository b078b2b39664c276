#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/ActionRegistry.h"
#include "state/VariblesGlobal.h"

/// The drop button: empties the hand, and the hand puts the item down at the drop point.
class IcoDropDown : public eng::Component {
public:
    void ClickIco() {
        VariblesGlobal::SelectObject = "";
        VariblesGlobal::ActionDropDown = 1;
        engine().instantiate("Sound/SoundPut");
    }
};

ENG_REGISTER_COMPONENT(IcoDropDown)
ENG_REGISTER_ACTION(IcoDropDown, ClickIco)
