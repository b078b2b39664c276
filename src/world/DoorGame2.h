#pragma once

#include "world/HingedDoor.h"

/// The chapter-two door under power: it opens for the player only once its cable has been cut.
class DoorGame2 : public HingedDoor {
public:
    void start() override;
    void onPointerDown() override;
};
