#pragma once

#include <string>

#include "world/HingedDoor.h"

/// A room door, locked or not. A locked door opens for the player only while he holds the
/// item named in `LockNameKey`, which unlocks it for good; pursuers open it regardless.
class Door : public HingedDoor {
public:
    void onPointerDown() override;

    bool Lock = false;
    std::string LockNameKey;
};
