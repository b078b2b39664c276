/*
 * Plays the victim's view of the grandpa's ending as numbered steps in StateLook. A frame drags
 * CamPos, advances the clock, runs the action of the current step and writes the position up to
 * step 5; afterwards the thrown body moves by physics until its rigidbody is removed. The throw
 * and the whistle also signal to other scripts, through the shared Action and BadEndDog1.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "pursuers/BadEndFilm.h"
#include "pursuers/FilmCameraRig.h"
#include "pursuers/chapter1grandpa1grandpaStatics.h"
#include "state/VariblesGlobal.h"

/// The player's eyes in the grandpa's film: dragged backward, thrown down, and lying there
/// while the grandpa whistles for his dogs.
class chapter1grandpa1 : public FilmCameraRig {
public:
    chapter1grandpa1() : FilmCameraRig({1.0f, 1.0f, 1.0f, 3.0f, 2.0f, 4.0f, 1.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.2f, 1.0f}) {}

    int StateDestroy = 0;
    int StateSvist = 0;

    void start() override {
        // Reset before the test below, so the shared film state starts from 0 even when this
        // camera removes itself.
        chapter1grandpa1grandpaStatics::Action = 0;
        VariblesGlobal::BadEndDog1 = 0;
        if (VariblesGlobal::BadEndNumber != 1) {
            engine().destroy(gameObject());
            return;
        }
        TakeStart("LookCamera2");
    }

    void update() override {
        if (Dragging()) CamPos.z -= kDragSpeed * DeltaTime();
        StepClock();
        Act();
        // From step 6 on the position is left alone, or CamPos would undo the throw in every
        // frame.
        if (StateLook <= kLastDraggedStep) transform().setPosition(CamPos);
        LookAtTarget();
    }

private:
    static constexpr float kDragSpeed = 0.8f;
    static constexpr int kLastDraggedStep = 5;
    static constexpr float kThrowForce = -600.0f;

    void Act() {
        switch (StateLook) {
        case 0: MoveTarget({0.0f, 0.0f, -0.6f}); break;
        case 1: MoveTarget({0.0f, 0.0f, -0.2f}); break;
        case 2: MoveTarget({-0.2f, 0.0f, -0.4f}); break;
        case 3: MoveTarget({0.5f, 0.0f, -1.0f}); break;
        case 4: MoveTarget({-0.2f, 0.0f, -1.0f}); break;
        case 6: ThrownDown(); break;
        case 7: LieStill(); break;
        case 8: Whistle(); break;
        case 12: Die(); break;
        default: break;
        }
    }

    void ThrownDown() {
        SilenceDrag();
        // The step can last many frames, but the force, the sounds and the grandpa's cue must come
        // once.
        if (StateAddForce != 0) return;
        StateAddForce = 1;
        BadEndFilm::PlaySound(engine(), "soundHuman/SoundGrannyLaught1");
        BadEndFilm::PlaySound(engine(), "sound/SoundDropMe");
        chapter1grandpa1grandpaStatics::Action = 1;
        // The negative factor throws the body backward, against its own forward direction.
        Throw(transform().forward() * kThrowForce);
    }

    void LieStill() {
        if (StateDestroy != 0) return;
        StateDestroy = 1;
        if (auto* body = gameObject().getComponent<eng::Rigidbody>()) engine().destroy(*body);
    }

    void Whistle() {
        if (StateSvist == 0) {
            StateSvist = 1;
            BadEndFilm::PlaySound(engine(), "soundHuman/SoundSvist");
            BadEndFilm::PlaySound(engine(), "soundHuman/SoundDogs");
            VariblesGlobal::BadEndDog1 = 1;
        }
        // Runs in every frame of the step, unlike the sounds and the signal above.
        MoveTarget({0.0f, -1.0f, -22.0f});
    }

    void Die() {
        if (StateDeath != 0) return;
        StateDeath = 1;
        BadEndFilm::PlaySound(engine(), "sound/deadman");
    }
};

ENG_REGISTER_COMPONENT(chapter1grandpa1)
