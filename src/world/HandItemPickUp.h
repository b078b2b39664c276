#pragma once

#include <string>

#include "platform/core/Component.h"
#include "world/Tappable.h"

/// How the pick-up of one hand item differs from the others.
struct HandItemPickUpSettings {
    const char* item;                      ///< the name written into `VariblesGlobal::SelectObject`
    float radius = 3.0f;                   ///< reach of the tap
    bool dropIconTest = false;             ///< a release over the drop icon takes nothing
    bool hidesItself = true;               ///< false: the hand hides the ground item itself
    const std::string* message = nullptr;  ///< shown at every take (an entry of the text table)
};

/// A tool, key or part lying in the world that the player takes into the hand by tapping it.
/// Taking writes the item's name into `VariblesGlobal::SelectObject` and hides this object; the
/// hand (`MeHuman`) puts the previous item down and shows this one, and shows this same object
/// again wherever the item is dropped, so it can be taken again and again.
class HandItemPickUp : public eng::Component, public Tappable {
public:
    eng::GameObject* Player = nullptr;
    float clickTime = 0.0f;
    bool ClickUI = false;

    void start() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void TakeObject();
    float TapReach() const override { return settings_.radius; }

protected:
    explicit HandItemPickUp(HandItemPickUpSettings settings) : settings_(settings) {}
    /// The message of a take; the stun gun overrides it to speak only once.
    virtual void ShowMessage();
    const HandItemPickUpSettings& settings() const { return settings_; }

private:
    HandItemPickUpSettings settings_;

    bool releasedOverDropIcon() const;
};
