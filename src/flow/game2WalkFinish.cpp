#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "state/VariblesGlobal.h"

/// The bridge film of "final2", kept only after the escape over the bridge: the figure walks
/// down the road to "SphereWalk"; "CameraWalk" pans for 2 s, then follows the police car
/// "CopCar" through the look point "CameraLookWalk".
class game2WalkFinish : public eng::Component {
public:
    eng::GameObject* CameraLookWalk = nullptr;
    eng::GameObject* CameraWalk = nullptr;
    eng::GameObject* CopCar = nullptr;
    eng::NavAgent* agent = nullptr;
    float Timer1 = 2.0f;
    float Timer2 = 3.0f;
    float Timer3 = 3.0f;
    float CamX1 = 0.0f;
    float CamY1 = 0.0f;
    int State1 = 0;
    int State2 = 1;
    int State3 = 1;

    void start() override {
        if (VariblesGlobal::game2_Final != 1) {
            engine().destroy(gameObject());
            return;
        }
        agent = gameObject().getComponent<eng::NavAgent>();
        if (eng::GameObject* goal = engine().find("SphereWalk"); goal && agent)
            agent->setDestination(goal->transform().position());
        // The figure shares the pursuers' body: its walk is the "walk" pose.
        if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->setBool("walk", true);
        CameraLookWalk = engine().find("CameraLookWalk");
        CameraWalk = engine().find("CameraWalk");
        CopCar = engine().find("CopCar");
        if (CameraLookWalk) {
            CamX1 = CameraLookWalk->transform().position().x;
            CamY1 = CameraLookWalk->transform().position().y;
        }
    }

    void update() override {
        if (!CameraLookWalk || !CameraWalk) return;
        const float dt = engine().time().deltaTime;
        if (State1 == 0) {
            Timer1 -= dt;
            if (Timer1 > 0.0f) {
                CamX1 -= 30.0f * dt;
                CamY1 += 1.0f * dt;
                const glm::vec3 at = CameraLookWalk->transform().position();
                CameraLookWalk->transform().setPosition({CamX1, CamY1, at.z});
            } else {
                State1 = 1;
                State2 = 0;
            }
        }
        if (State2 == 0 && CopCar) CameraLookWalk->transform().setPosition(CopCar->transform().position());
        CameraWalk->transform().lookAt(CameraLookWalk->transform().position());
    }
};

ENG_REGISTER_COMPONENT(game2WalkFinish)
