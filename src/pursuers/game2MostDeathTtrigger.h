#pragma once

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}

/// The fall zone below the bridge: the player is put back at the spawn point, with no death counted.
class game2MostDeathTtrigger : public eng::Component {
public:
    void start() override;
    void onTriggerEnter(eng::GameObject& other) override;

private:
    eng::GameObject* Player = nullptr;
};
