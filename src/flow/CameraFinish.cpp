#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "world/DoorTurn.h"

/// The film camera of the car ending: two crashes early on, then after 3 s it turns towards
/// `Angle` about the vertical axis; past two marks of its turn it swings on to 95 and settles
/// at 90 degrees, faster.
class CameraFinish : public eng::Component {
public:
    float Angle = 0.0f;
    float Speed = 0.3f;
    int State = 0;
    int State2 = 0;
    int State3 = 0;
    float Time1 = 3.0f;
    float Time2 = 1.1f;

    void update() override {
        const float dt = engine().time().deltaTime;
        Time1 -= dt;
        Time2 -= dt;
        if (Time2 < 0.0f && State2 == 0) {
            State2 = 1;
            PlaySoundAt(engine(), "Sound/SoundBoxCrash", transform().position());
        }
        if (Time2 < -0.5f && State3 == 0) {
            State3 = 1;
            PlaySoundAt(engine(), "Sound/SoundBoxCrash2", transform().position());
        }
        if (Time1 > 0.0f) return;
        const glm::quat goal = glm::angleAxis(glm::radians(Angle), glm::vec3(0.0f, 1.0f, 0.0f));
        transform().setRotation(glm::slerp(transform().rotation(), goal, dt * Speed));
        glm::quat q = transform().rotation();
        if (q.w < 0.0f) q = -q;  // the same rotation, read with the sign its turn was built with
        if (q.y < 0.5f && State == 0) {
            State = 1;
            Angle = 95.0f;
            Speed = 0.9f;
        }
        if (q.y > 0.735f && State == 1) {
            State = 2;
            Angle = 90.0f;
            Speed = 0.9f;
        }
    }
};

ENG_REGISTER_COMPONENT(CameraFinish, eng::field("Angle", &CameraFinish::Angle))
