#include "flow/FinishUi.h"
#include "flow/StoreLink.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/ActionRegistry.h"
#include "state/VariblesGlobalText.h"

/// The panels of "final2": the first after 18 s, when the films' music starts to fade, the
/// second (the buttons) after 28 s. Its buttons are the ending buttons: the main menu after a
/// rewarded video when one is ready, and the store page.
class Game2FinishPromo : public FinishUi {
public:
    eng::GameObject* Panel1 = nullptr;
    eng::GameObject* Panel2 = nullptr;
    float Timer1 = 18.0f;
    float Timer2 = 28.0f;
    int State = 0;

    void start() override {
        SetText(engine(), "TextRate", VariblesGlobalText::Text30);
        SetText(engine(), "TextMain", VariblesGlobalText::Text31);
        SetText(engine(), "FinishText", VariblesGlobalText::Text29);
        if (Panel1) Panel1->setActive(false);
        if (Panel2) Panel2->setActive(false);
    }

    void update() override {
        const float dt = engine().time().deltaTime;
        Timer1 -= dt;
        if (Timer1 < 0.0f && State == 0) {
            if (Panel1) Panel1->setActive(true);
            State = 1;
        }
        if (State == 1) {
            FadeMusic("Finish1", dt);
            FadeMusic("Finish2", dt);
        }
        Timer2 -= dt;
        if (Timer2 < 0.0f && State == 1) {
            if (Panel2) Panel2->setActive(true);
            State = 2;
        }
    }

private:
    void FadeMusic(const char* name, float dt) {
        if (eng::GameObject* o = engine().find(name))
            if (auto* music = o->getComponent<eng::AudioSource>()) music->volume -= dt;
    }
};

ENG_REGISTER_COMPONENT(Game2FinishPromo, eng::field("Panel1", &Game2FinishPromo::Panel1),
                       eng::field("Panel2", &Game2FinishPromo::Panel2))
ENG_REGISTER_ACTION(Game2FinishPromo, ButtonMainMenu)
ENG_REGISTER_ACTION(Game2FinishPromo, RateGame)
