#pragma once

#include "world/TappedDoor.h"

/// A flap or hatch turning about its x axis, silently. A locked one opens only for pursuers,
/// which toggle it at every touch.
class DoorV2 : public TappedDoor {
public:
    void onPointerDown() override;
    void onContact(const eng::Contact& contact) override;
    void OpenClose() override;

    bool Lock = false;

protected:
    bool ReleaseAllowed() const override;
};
