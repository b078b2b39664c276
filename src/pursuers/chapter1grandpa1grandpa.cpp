/*
 * Walks the grandpa through a short film in steps held by the shared Action. Step 0 waits until
 * another script writes 1, as the film's camera does when the player is thrown; two countdowns
 * then lead through walking and looking around to a final idle pose.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "pursuers/FilmFigure.h"
#include "pursuers/chapter1grandpa1grandpaStatics.h"
#include "state/VariblesGlobal.h"

/// The grandpa of his film: waits, walks 2 m up to the fallen player, looks around for 2 s,
/// then stands over him.
class chapter1grandpa1grandpa : public FilmFigure, public chapter1grandpa1grandpaStatics {
public:
    float Timer1 = 2.0f;
    float Timer2 = 2.0f;
    glm::vec3 Pos{0.0f};

    void start() override {
        if (VariblesGlobal::BadEndNumber != 1) {
            engine().destroy(gameObject());
            return;
        }
        Action = 0;
        Pos = transform().position();
        FindAnimator();
    }

    void update() override {
        FacePlayer();
        const float dt = engine().time().deltaTime;
        switch (Action) {
        case 1:
            SetAnimate("walk");
            Pos.z -= kWalkSpeed * dt;
            transform().setPosition(Pos);
            // At 1 m/s the 2 s of this timer give the walk its length of 2 m, give or take one
            // frame.
            Timer1 -= dt;
            if (Timer1 <= 0.0f) Action = 2;
            break;
        case 2:
            SetAnimate("search");
            Timer2 -= dt;
            if (Timer2 <= 0.0f) {
                Action = 3;
                SetAnimate("idle");
            }
            break;
        case 3: SetAnimate("idle"); break;
        default: break;
        }
    }

private:
    static constexpr float kWalkSpeed = 1.0f;
};

ENG_REGISTER_COMPONENT(chapter1grandpa1grandpa, eng::field("Player", &chapter1grandpa1grandpa::Player))
