#pragma once

#include "world/TappedDoor.h"

/// The grating: pried open with the crowbar, it tilts about its x axis and drops, once; with
/// its collider off it can no longer be tapped or run into.
class DoorReshetka : public TappedDoor {
public:
    void onPointerDown() override;
    void OpenClose() override;

protected:
    bool ReleaseAllowed() const override;
};
