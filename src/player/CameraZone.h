#pragma once

#include "platform/core/Component.h"

/// A surveillance zone: a player walking in while the grandpa stands at his post shows the
/// camera warning icon and sends the grandpa to the player's position.
class CameraZone : public eng::Component {
public:
    void start() override;
    void onTriggerEnter(eng::GameObject& other) override;

protected:
    /// True when this zone's camera no longer watches.
    virtual bool Silenced() const { return false; }
};
