#include "platform/core/ComponentRegistry.h"

/// Holds the on-screen stick and button of the player's input; it has no behaviour.
class FirstPersonInput : public eng::Component {
public:
    eng::GameObject* LeftJoustick = nullptr;
    eng::GameObject* Button = nullptr;
};

ENG_REGISTER_COMPONENT(FirstPersonInput, eng::field("LeftJoustick", &FirstPersonInput::LeftJoustick),
                       eng::field("Button", &FirstPersonInput::Button))
