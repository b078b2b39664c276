#pragma once

#include "world/ToolTap.h"

/// The gap in the floor: the board in the hand is laid over it ("set_wood" shows) and used up.
/// The gap's own mesh goes, its collider stays.
class ActionWood : public ToolTap {
public:
    eng::GameObject* set_wood = nullptr;

    void start() override;
    void TakeObject() override;

protected:
    float Radius() const override { return 3.0f; }
    bool Accepts() const override;
};
