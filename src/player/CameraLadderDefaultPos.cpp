#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"

/// The climbing camera that the ladder makes at its foot: it rises for 4 s (up to height 6,
/// drifting slowly sideways) while the player waits, then puts the player at "tp_ladder" and
/// removes itself.
class CameraLadderDefaultPos : public eng::Component {
public:
    eng::GameObject* TP_ladder = nullptr;
    eng::GameObject* Player = nullptr;
    float Ypos = 0.0f;
    float Xpos = 0.0f;
    float TimeLeft = 4.0f;

    void start() override {
        TP_ladder = engine().find("tp_ladder");
        Player = engine().find("FPSController");
        Ypos = transform().position().y;
    }

    void update() override {
        float dt = engine().time().deltaTime;
        glm::vec3 at = transform().position();
        eng::Log::info(std::to_string(at.y));
        if (at.y < TopHeight) Ypos += ClimbSpeed * dt;
        Xpos += DriftGrowth * dt;
        transform().setPosition({at.x + Xpos, Ypos, at.z});
        TimeLeft -= dt;
        if (TimeLeft < 0.0f) Arrive();
    }

private:
    static constexpr float TopHeight = 6.0f;
    static constexpr float ClimbSpeed = 0.9f;
    static constexpr float DriftGrowth = 0.003f;
    void Arrive() {
        if (Player && TP_ladder) {
            auto* body = Player->getComponent<eng::CharacterController>();
            if (body) body->setEnabled(false);
            Player->transform().setPosition(TP_ladder->transform().position());
            if (body) body->setEnabled(true);
        }
        engine().destroy(gameObject());
    }
};

ENG_REGISTER_COMPONENT(CameraLadderDefaultPos)
