#pragma once

#include "platform/core/Component.h"

/// The grandpa's arrival in chapter two: the first pursuer to reach the volume lets the dog
/// patrol its own points; the volume then goes away.
class game2PaTrigger : public eng::Component {
public:
    void start() override;
    void onTriggerEnter(eng::GameObject& other) override;
    void onContact(const eng::Contact& contact) override;

private:
    void Reached(const eng::GameObject& other);
};
