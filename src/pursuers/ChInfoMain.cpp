/*
 * Keeps at most one of the three figures on by hiding them all before showing the chosen one. The
 * start and the son's button both end in a random choice, and leaving the viewer goes through an
 * interstitial step to the menu scene.
 */
#include "pursuers/ChInfoMain.h"

#include "frontend/MenuSteps.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/IAdverts.h"
#include "platform/ui/ActionRegistry.h"

namespace {
void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void ChInfoMain::start() {
    show(Pa, false);
    show(Dog, false);
    // The granny needs no hiding above, because the random choice hides all three before it shows
    // one.
    Randam(false);
}

void ChInfoMain::hideAll() {
    show(Pa, false);
    show(Ma, false);
    show(Dog, false);
}

void ChInfoMain::showOnly(eng::GameObject* figure) {
    hideAll();
    show(figure, true);
}

void ChInfoMain::SelectPa() { showOnly(Pa); }
void ChInfoMain::SelectMa() { showOnly(Ma); }
void ChInfoMain::SelectDog() { showOnly(Dog); }

void ChInfoMain::SelectSon() {
    hideAll();
    auto* ads = engine().service<eng::IAdverts>();
    if (ads && ads->isRewardedReady()) {
        // The video may end after this object is gone; the weak reference lets the callback see
        // that and do nothing.
        eng::WeakObject alive(&gameObject());
        // When the video starts, the choice is left to the callback; when it does not, control
        // falls through and a figure is chosen at once, so the viewer does not stay empty.
        if (ads->showRewarded([this, alive](bool watched) {
                if (alive) Randam(watched);
            }))
            return;
    }
    Randam(false);
}

void ChInfoMain::Randam(bool) {
    switch (engine().random().range(0, 3)) {
    case 0: SelectDog(); break;
    case 1: SelectPa(); break;
    default: SelectMa(); break;
    }
}

void ChInfoMain::BackMenu() {
    MenuSteps::AfterInterstitial(*this, [this] { OnbackMeun(); });
}

void ChInfoMain::OnbackMeun() { engine().loadScene("MainMenu"); }

ENG_REGISTER_COMPONENT(ChInfoMain, eng::field("Ma", &ChInfoMain::Ma), eng::field("Pa", &ChInfoMain::Pa),
                       eng::field("Dog", &ChInfoMain::Dog))
ENG_REGISTER_ACTION(ChInfoMain, SelectPa)
ENG_REGISTER_ACTION(ChInfoMain, SelectMa)
ENG_REGISTER_ACTION(ChInfoMain, SelectDog)
ENG_REGISTER_ACTION(ChInfoMain, SelectSon)
ENG_REGISTER_ACTION(ChInfoMain, BackMenu)
ENG_REGISTER_ACTION(ChInfoMain, OnbackMeun)
