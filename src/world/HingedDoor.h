#pragma once

#include <string>

#include "world/TappedDoor.h"

/// A door that turns about its vertical axis and swings open before a pursuer (tag "Bot")
/// that touches it or enters its trigger volume. `Door` and `DoorGame2` add what may
/// refuse the player's press.
class HingedDoor : public TappedDoor {
public:
    void onContact(const eng::Contact& contact) override;
    void onTriggerEnter(eng::GameObject& other) override;

    /// Turns to the other end with the door's sound: a room door's at the door, else the plain one.
    void OpenClose() override;

    std::string typeGO;

protected:
    /// The refused press of a locked or powered door: heard from anywhere.
    void PlayRefusal() const;

private:
    void BotTouch(const eng::GameObject& other);
};
