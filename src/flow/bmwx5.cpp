#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

/// The escaping car of the ending: it speeds up by 3 a second along +x; past 60 its speed is
/// cut back to 60 and it stands still for that frame.
class bmwx5 : public eng::Component {
public:
    float Speed = 0.0f;

    void update() override {
        if (Speed > kTopSpeed) {
            Speed = kTopSpeed;
            return;
        }
        const float dt = engine().time().deltaTime;
        Speed += kSpeedUp * dt;
        transform().translate(glm::vec3(Speed * dt, 0.0f, 0.0f));
    }

private:
    static constexpr float kTopSpeed = 60.0f;
    static constexpr float kSpeedUp = 3.0f;
};

ENG_REGISTER_COMPONENT(bmwx5, eng::field("Speed", &bmwx5::Speed))
