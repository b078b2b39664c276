/*
 * Plays the victim's view of the granny's ending, step by step in StateLook. The position is
 * accumulated in CamPos, by the drag and later by the lift, and copied to the transform up to step
 * 9; from step 10 the kick moves the body instead. Step 9 also cues the granny through her shared
 * Action, one step before the kick.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "pursuers/BadEndFilm.h"
#include "pursuers/FilmCameraRig.h"
#include "pursuers/chapter1granny1grannyStatics.h"
#include "state/VariblesGlobal.h"

/// The player's eyes in the granny's film: dragged along, lifted, kicked aside.
class chapter1granny1 : public FilmCameraRig {
public:
    chapter1granny1() : FilmCameraRig({3.0f, 3.0f, 3.0f, 3.0f, 4.0f, 1.0f, 1.0f, 1.1f, 0.04f, 1.0f, 1.0f, 1.2f, 1.0f}) {}

    void start() override {
        // Another ending's number removes this camera; the return keeps TakeStart from running on
        // it.
        if (VariblesGlobal::BadEndNumber != 0) {
            engine().destroy(gameObject());
            return;
        }
        TakeStart("LookCamera1");
    }

    void update() override {
        if (Dragging()) CamPos.x += kDragSpeed * DeltaTime();
        // Looks before the clock and Act run, so it uses the target as the previous frame left it.
        LookAtTarget();
        StepClock();
        Act();
        if (StateLook <= kLastDraggedStep) transform().setPosition(CamPos);
    }

private:
    static constexpr float kDragSpeed = 2.0f;
    static constexpr float kLift = 0.8f;
    static constexpr int kLastDraggedStep = 9;
    static constexpr float kKickForce = 100.0f;

    void Act() {
        switch (StateLook) {
        case 0: MoveTarget({2.0f, 0.0f, 0.0f}); break;
        case 1: MoveTarget({3.0f, 0.0f, 0.0f}); break;
        case 2: MoveTarget({2.0f, 0.0f, -0.15f}); break;
        case 3: MoveTarget({1.6f, 0.0f, 0.3f}); break;
        case 4: MoveTarget({2.0f, 0.0f, -0.15f}); break;
        case 6:
            SilenceDrag();
            MoveTarget({0.0f, -1.2f, -5.0f});
            break;
        case 7:
            MoveTarget({7.0f, 0.003f, 6.2f});
            // The lift adds 0.8 a second, so half a second raises the view by 0.4; update copies
            // it to the transform in the same frame.
            CamPos.y += kLift * DeltaTime();
            break;
        case 9: chapter1granny1grannyStatics::Action = 1; break;
        case 10: Kick(); break;
        case 12: Die(); break;
        default: break;
        }
    }

    void Kick() {
        if (StateAddForce != 0) return;
        StateAddForce = 1;
        BadEndFilm::PlaySound(engine(), "sound/kickSound");
        BadEndFilm::PlaySound(engine(), "soundHuman/SoundGrannyLaught2");
        Throw(transform().right() * kKickForce);
    }

    void Die() {
        if (StateDeath != 0) return;
        StateDeath = 1;
        BadEndFilm::PlaySound(engine(), "sound/deadman");
        BadEndFilm::ShowDeathPanel(engine());
    }
};

ENG_REGISTER_COMPONENT(chapter1granny1)
