#pragma once

#include "world/TappedDoor.h"

/// The safe's door: broken open with the screwdriver, it turns and slides aside; it can be
/// shut and opened again, each time with the screwdriver.
class DoorSafe : public TappedDoor {
public:
    void onPointerDown() override;
    void OpenClose() override;
};
