#pragma once

#include "platform/core/Component.h"
#include "world/Tappable.h"

/// A supply lying in the world (a battery, a drink, a part, the nails): a tap within 3 units
/// counts it and removes it. The hand keeps what it holds.
class SupplyPickUp : public eng::Component, public Tappable {
public:
    eng::GameObject* Player = nullptr;
    float clickTime = 0.0f;

    void start() override;
    void onPointerDown() override;
    void onPointerUp() override;
    /// Counts the supply (and tells the player), then destroys this object.
    void TakeObject();
    float TapReach() const override;

protected:
    /// What this supply changes in the shared state and on the screen.
    virtual void Count() = 0;
};
