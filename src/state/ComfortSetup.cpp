#include "platform/core/ComponentRegistry.h"
#include "state/ComfortSettings.h"

/// Hands the stored comfort settings to the engine as its scene wakes (the interface templates
/// of the menus and the chapters carry it), so that a run started in any of them has them.
class ComfortSetup : public eng::Component {
public:
    void awake() override { ComfortSettings::Refresh(engine()); }
};

ENG_REGISTER_COMPONENT(ComfortSetup)
