#pragma once

#include "platform/core/Component.h"

/// An alarm zone of chapter two: the player walking in while the grandpa stands at his post
/// sends the grandpa to him. It fires at every entry.
class game2PaTrigger2 : public eng::Component {
public:
    void start() override;
    void onTriggerEnter(eng::GameObject& other) override;
};
