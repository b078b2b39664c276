#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

/// A car of the bridge film that drives along the road (+x) at its own `Speed`.
class game2FinishTaxi : public eng::Component {
public:
    float Xpos = 0.0f;
    float Speed = 0.0f;

    void start() override { Xpos = transform().position().x; }

    void update() override {
        Xpos += Speed * engine().time().deltaTime;
        const glm::vec3 at = transform().position();
        transform().setPosition({Xpos, at.y, at.z});
    }
};

ENG_REGISTER_COMPONENT(game2FinishTaxi, eng::field("Speed", &game2FinishTaxi::Speed))
