#pragma once

#include <string>

#include "platform/core/Component.h"
#include "world/Tappable.h"

namespace eng {
class GameObject;
}

/// What every door, flap, grating and safe shares: the player's tap within 4 toggles it
/// through `OpenClose`. Each kind decides which presses count and what a toggle does.
class TappedDoor : public eng::Component, public Tappable {
public:
    /// Looks the player up and keeps the closed angles.
    void start() override;
    void onPointerUp() override;

    /// Opens a closed door, closes an open one.
    virtual void OpenClose() = 0;
    float TapReach() const override;

    bool Open = false;
    float Angle = 90.0f;

protected:
    /// Whether the player stands within 4 of the door's pivot.
    bool InReach() const;
    /// Counts the press when the player is within reach (then true).
    bool Press();
    /// A press within reach counts only while the tool is in the hand; without it the
    /// message tells the player what he needs.
    void PressWithTool(const std::string& tool, const std::string& message);
    /// A further condition on the release, beyond the tap rule.
    virtual bool ReleaseAllowed() const { return true; }

    eng::GameObject* Player = nullptr;
    float clickTime = 0.0f;
    float AngleY = 0.0f;  // closed angle about the vertical axis
    float AngleX = 0.0f;  // closed angle about the object's x axis
};
