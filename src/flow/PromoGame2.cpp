/*
 * Flies a viewpoint through three timed phases, each of which arms the next by setting its timer
 * and state. Positions are kept in fields and written to the transforms every frame. The game is
 * paused from start() until the last second of the third phase, whose end creates the title,
 * starts the clock and removes this object.
 */
#include "monetization/TimerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/CanvasCopy.h"
#include "state/VariblesGlobal.h"

/// The opening flight of chapter two: its viewpoint glides down and along the grounds for 4 s,
/// drifts on for 6 s while the look point "PromoSphere" stays, then for 7 s watches the look
/// point rise. The pursuers stand still until a second before the end; then the title shows,
/// the game clock starts and the screen is handed to the player.
class PromoGame2 : public eng::Component {
public:
    ::TimerManager* TimerManager = nullptr;
    eng::GameObject* Player = nullptr;
    eng::GameObject* PromoSphere = nullptr;
    float Ypos = 0.0f;
    float Xpos = 0.0f;
    float Zpos = 0.0f;
    float YYpos = 0.0f;
    float Yrot = 90.0f;
    float SpeedX = 5.0f;
    float TimeLeft1 = 4.0f;
    // This timer and the next stay 0 until the phase before them sets 6 s and 7 s.
    float TimeLeft2 = 0.0f;
    float TimerLeft3 = 0.0f;
    int State1 = 0;
    int State2 = 0;
    int State3 = 0;

    void start() override {
        // The lift comes before the position is copied into the fields; otherwise the first update
        // would write the unraised height back.
        transform().setPosition(transform().position() + glm::vec3(0.0f, kRise, 0.0f));
        Player = engine().find("FPSController");
        PromoSphere = engine().find("PromoSphere");
        const glm::vec3 at = transform().position();
        Xpos = at.x;
        Ypos = at.y;
        Zpos = at.z;
        if (PromoSphere) YYpos = PromoSphere->transform().position().y;
        transform().setEulerAngles({0.0f, Yrot, 0.0f});
        VariblesGlobal::PauseGame = true;
    }

    void update() override {
        const float dt = engine().time().deltaTime;
        // Checked in this order, a phase that ends lets the next one run within the same frame, so
        // its timer loses that frame's time at once.
        if (State1 == 0) Descend(dt);
        if (State2 == 1) Glide(dt);
        if (State3 == 1) WatchTheRise(dt);
        // Runs in all phases: 5 units a second at first, slowed only by Glide.
        Xpos += SpeedX * dt;
        if (PromoSphere) transform().lookAt(PromoSphere->transform().position());
        transform().setPosition({Xpos, Ypos, Zpos});
    }

private:
    static constexpr float kRise = 3.0f;
    static constexpr float kLowest = 1.8f;

    void Descend(float dt) {
        TimeLeft1 -= dt;
        if (TimeLeft1 <= 0.0f) {
            TimeLeft2 = 6.0f;
            State1 = 1;
            State2 = 1;
        } else if (transform().position().y > kLowest) {
            // At most about 3.6 units over the 4 s, and less if the height reaches kLowest first.
            Ypos -= 0.9f * dt;
        }
    }

    void Glide(float dt) {
        TimeLeft2 -= dt;
        if (TimeLeft2 > 0.0f) {
            // From 5 the speed needs about 4.4 s to fall to 1, and the sideways drift along z
            // stops with it; the slow climb lasts the full 6 s.
            if (SpeedX > 1.0f) {
                SpeedX -= 0.9f * dt;
                Zpos += 0.9f * dt;
            }
            Ypos += 0.2f * dt;
            return;
        }
        TimerLeft3 = 7.0f;
        State2 = 0;
        State3 = 1;
    }

    void WatchTheRise(float dt) {
        TimerLeft3 -= dt;
        if (TimerLeft3 < 1.0f) {
            // The volume drops by 1 per second, so a volume of up to about 1 fades out in the
            // second that remains.
            if (auto* music = gameObject().getComponent<eng::AudioSource>()) music->volume -= dt;
            VariblesGlobal::PauseGame = false;
        }
        if (TimerLeft3 > 0.0f) {
            // Raises the look point about 10.5 units over the 7 s.
            YYpos += 1.5f * dt;
            if (PromoSphere) {
                const glm::vec3 p = PromoSphere->transform().position();
                PromoSphere->transform().setPosition({p.x, YYpos, p.z});
            }
            return;
        }
        State3 = 0;
        CanvasCopy::Create(engine(), "UI/Chapter2", "Chapter2");
        if (TimerManager) TimerManager->StartTheGAME();
        // GameLoad leaves this panel standing only in "game2"; in other scenes it removes it at
        // the start.
        if (eng::GameObject* block = engine().find("PanelBlock")) engine().destroy(*block);
        engine().destroy(gameObject());
    }
};

ENG_REGISTER_COMPONENT(PromoGame2, eng::componentField("TimerManager", &PromoGame2::TimerManager))
