/*
 * Plays a boat film as a chain of three timed phases, each of which starts the next by setting its
 * state to 0. start() finds the objects by name and removes the film if another ending was chosen.
 * update() moves the look point, then turns the camera towards it.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "state/VariblesGlobal.h"

/// The boat film of "final2", kept only after the escape by boat: the boat sails to
/// "SphereCanoe" while "CameraCanoe" pans after the look point "CameraLookCanoe" for 4 s,
/// holds for 3 s and pans back for 3 s.
class Game2Canoe : public eng::Component {
public:
    eng::GameObject* CameraCanoe = nullptr;
    eng::GameObject* CameraLookCanoe = nullptr;
    eng::NavAgent* agent = nullptr;
    float Timer1 = 4.0f;
    float Timer2 = 3.0f;
    float Timer3 = 3.0f;
    float CamX1 = 0.0f;
    float CamY1 = 0.0f;
    int State1 = 0;
    // For these two, 1 means idle and 0 running, the same sense as State1, which alone starts at
    // 0.
    int State2 = 1;
    int State3 = 1;

    void start() override {
        if (VariblesGlobal::game2_Final != 0) {
            // The camera pointers stay null on this path, so update() would return at once.
            engine().destroy(gameObject());
            return;
        }
        agent = gameObject().getComponent<eng::NavAgent>();
        if (eng::GameObject* goal = engine().find("SphereCanoe"); goal && agent)
            agent->setDestination(goal->transform().position());
        CameraCanoe = engine().find("CameraCanoe");
        CameraLookCanoe = engine().find("CameraLookCanoe");
        if (CameraLookCanoe) {
            CamX1 = CameraLookCanoe->transform().position().x;
            CamY1 = CameraLookCanoe->transform().position().y;
        }
    }

    void update() override {
        if (!CameraCanoe || !CameraLookCanoe) return;
        const float dt = engine().time().deltaTime;
        if (State1 == 0) {
            Timer1 -= dt;
            // About 160 units towards negative x and 4 up over the 4 s.
            if (Timer1 > 0.0f)
                Pan(-40.0f * dt, 1.0f * dt);
            else {
                State1 = 1;
                State2 = 0;
            }
        }
        if (State2 == 0) {
            Timer2 -= dt;
            if (Timer2 < 0.0f) {
                State2 = 1;
                State3 = 0;
            }
        }
        if (State3 == 0) {
            Timer3 -= dt;
            // Timer3 keeps falling after the pan ends, which holds the look point still: about 144
            // units back and 6 down, so it does not return to where it began.
            if (Timer3 > 0.0f) Pan(48.0f * dt, -2.0f * dt);
        }
        CameraCanoe->transform().lookAt(CameraLookCanoe->transform().position());
    }

private:
    // Adds to the stored x and y but reads z afresh, so only z follows a move made elsewhere.
    void Pan(float dx, float dy) {
        CamX1 += dx;
        CamY1 += dy;
        const glm::vec3 at = CameraLookCanoe->transform().position();
        CameraLookCanoe->transform().setPosition({CamX1, CamY1, at.z});
    }
};

ENG_REGISTER_COMPONENT(Game2Canoe)
