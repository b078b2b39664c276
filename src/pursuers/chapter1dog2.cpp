/*
 * Times the killing dog's lunge and the death that follows. FilmDog::update runs first; the code
 * here waits for Action to be 2, then moves it to 3 and 4 as its own two countdowns expire.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "pursuers/BadEndFilm.h"
#include "pursuers/FilmDog.h"

/// The dog that kills: five seconds after the whistle it lunges, and 0.7 s later the player
/// dies.
class chapter1dog2 : public FilmDog {
public:
    chapter1dog2() : FilmDog(1.5f) {}

    float Timer1 = 5.0f;
    float Timer2 = 0.7f;

    void update() override {
        FilmDog::update();
        const float dt = engine().time().deltaTime;
        if (Action == 2) {
            Timer1 -= dt;
            if (Timer1 <= 0.0f) {
                Action = 3;
                SetSpeed(kLungeSpeed);
                SetAnimate("isAttacking");
                BadEndFilm::PlaySound(engine(), "sound/soundDogAttack");
            }
        } else if (Action == 3) {
            // The else branch delays this countdown to the frame after the lunge, so the 0.7 s are
            // counted in full.
            Timer2 -= dt;
            if (Timer2 <= 0.0f) {
                Action = 4;
                BadEndFilm::PlaySound(engine(), "soundHuman/SoundDeathMe");
                BadEndFilm::ShowDeathPanel(engine());
            }
        }
    }

private:
    static constexpr float kLungeSpeed = 11.0f;
};

ENG_REGISTER_COMPONENT(chapter1dog2)
