/*
 * Plays out the ending after the car touches this object. start() fills the texts and hides both
 * panels, either contact callback leads to Arrive(), and update() idles until Arrive() has set
 * State2 to 1. From then on update() fades the engine and counts down to the panel swap.
 */
#include "flow/StoreLink.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/NoRender.h"
#include "state/VariblesGlobalText.h"

/// The finish of the car escape in "final": when the car arrives, "Panel" shows and the engine
/// fades out; 5 s later "Panel2" takes the place of "ImageText".
class trigger : public eng::Component {
public:
    eng::GameObject* Panel = nullptr;
    eng::GameObject* Panel2 = nullptr;
    eng::GameObject* ImageText = nullptr;
    float Timer2 = 5.0f;
    int State1 = 0;
    int State2 = 0;
    eng::AudioSource* Engine = nullptr;

    void start() override {
        if (eng::GameObject* car = engine().find("BMWX54")) Engine = car->getComponent<eng::AudioSource>();
        NoRender::HideMesh(gameObject());
        SetText(engine(), "FinishText", VariblesGlobalText::Text29);
        SetText(engine(), "TextRate", VariblesGlobalText::Text30);
        SetText(engine(), "TextMain", VariblesGlobalText::Text31);
        Panel = engine().find("Panel");
        Panel2 = engine().find("Panel2");
        ImageText = engine().find("ImageText");
        if (Panel2) Panel2->setActive(false);
        if (Panel) Panel->setActive(false);
    }

    void onTriggerEnter(eng::GameObject& other) override {
        if (other.compareTag("Player")) Arrive();
    }
    void onContact(const eng::Contact& contact) override {
        if (contact.other && contact.other->name() == "Player") Arrive();
    }

    void update() override {
        if (State2 != 1) return;
        const float dt = engine().time().deltaTime;
        // The volume falls by 1 a second, so 0.8 takes 0.8 s; the fade stands before the State1
        // check and does not depend on the swap.
        if (Engine && Engine->volume > 0.0f) Engine->volume -= dt;
        // State1 marks the swap as done; without it ImageText would be destroyed again on later
        // frames.
        if (State1 == 1) return;
        Timer2 -= dt;
        if (Timer2 <= 0.0f) {
            State1 = 1;
            if (ImageText) engine().destroy(*ImageText);
            if (Panel2) Panel2->setActive(true);
        }
    }

private:
    void Arrive() {
        if (Panel) Panel->setActive(true);
        // A repeated contact sets the same values again; Timer2 is not restarted.
        State2 = 1;
    }
};

ENG_REGISTER_COMPONENT(trigger)
