#pragma once

#include "world/TappedDoor.h"

/// The door behind the code keypad: it turns only once the code has been typed, in this
/// game or an earlier one of the same run.
class DoorCode : public TappedDoor {
public:
    void onPointerDown() override;
    void OpenClose() override;
};
