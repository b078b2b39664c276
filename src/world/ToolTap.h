#pragma once

#include <string>

#include "platform/core/Component.h"
#include "world/Tappable.h"

/// What the repairs and puzzles share: the tap of the world with their own radius, and on the
/// press a test of the item in the hand. A refused press shows its message (when no info box
/// is showing) or nothing; the accepted release runs `TakeObject` without testing the item
/// again.
class ToolTap : public eng::Component, public Tappable {
public:
    eng::GameObject* Player = nullptr;
    float clickTime = 0.0f;

    void start() override;
    void onPointerDown() override;
    void onPointerUp() override;

    virtual void TakeObject() = 0;
    float TapReach() const override { return Radius(); }

protected:
    /// Reach of the tap.
    virtual float Radius() const = 0;
    /// Whether the hand holds what the press needs (true: no condition).
    virtual bool Accepts() const { return true; }
    /// The refusal message, or null for a silent refusal.
    virtual const std::string* Refusal() const { return nullptr; }
};
