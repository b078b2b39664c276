#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

/// A film camera that rises slowly and keeps looking at "PromoSphere", which drifts up and
/// aside once `Timer1` ran out.
class CameraFilm : public eng::Component {
public:
    float StartPos = 0.0f;
    float Timer1 = 0.0f;
    eng::GameObject* PromoSphere = nullptr;

    void start() override {
        StartPos = transform().position().y;
        PromoSphere = engine().find("PromoSphere");
    }

    void update() override {
        const float dt = engine().time().deltaTime;
        StartPos += kRise * dt;
        glm::vec3 at = transform().position();
        transform().setPosition({at.x, StartPos, at.z});
        Timer1 -= dt;
        if (!PromoSphere) return;
        if (Timer1 < 0.0f) PromoSphere->transform().translate(glm::vec3(kRise * dt, kRise * dt, 0.0f));
        transform().lookAt(PromoSphere->transform().position());
    }

private:
    static constexpr float kRise = 0.1f;
};

ENG_REGISTER_COMPONENT(CameraFilm, eng::field("Timer1", &CameraFilm::Timer1))
