/*
 * Asks the privacy question on two panels and stores the answer. start() hooks up the four buttons
 * and closes both panels if an answer is already kept. A yes is recorded after the interstitial
 * step, a no at once, and both are followed by a save. The other two buttons only move between the
 * panels and record nothing.
 */
#include "frontend/UI_policy.h"

#include "frontend/Consent.h"
#include "frontend/MenuSteps.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "state/SaveLoadG.h"
#include "state/WhileAlive.h"

namespace {
void show(eng::GameObject* page, bool on) {
    if (page) page->setActive(on);
}
} // namespace

void UI_policy::start() {
    if (YES) YES->onClick.addListener(whileAlive(*this, [this] { btnYes(); }));
    if (NO) NO->onClick.addListener(whileAlive(*this, [this] { btnNo(); }));
    if (BACK) BACK->onClick.addListener(whileAlive(*this, [this] { btnPanel2Back(); }));
    if (open) open->onClick.addListener(whileAlive(*this, [this] { btnShowPolicy(); }));
    // Asked once: a stored answer keeps the question closed.
    if (Consent::Answered(engine())) {
        show(Panel1, false);
        show(Panel2, false);
    }
}

void UI_policy::btnYes() {
    MenuSteps::ClickSound();
    // Until Onbtnyes() runs, no answer is recorded and the question stays open.
    MenuSteps::AfterInterstitial(*this, [this] { Onbtnyes(); });
}

void UI_policy::Onbtnyes() {
    // Mind the values: 0 is recorded for a yes and 1 for a no.
    Consent::Record(engine(), 0);
    SaveLoadG::SaveData();
    show(Panel1, false);
}

void UI_policy::btnNo() {
    // The no is stored before the second page opens, so going back from there without a new choice
    // leaves it in force.
    Consent::Record(engine(), 1);
    SaveLoadG::SaveData();
    MenuSteps::ClickSound();
    show(Panel2, true);
    show(Panel1, false);
}

void UI_policy::btnPanel2Back() {
    show(Panel1, true);
    show(Panel2, false);
    MenuSteps::ClickSound();
}

void UI_policy::btnShowPolicy() {
    MenuSteps::ClickSound();
    show(Panel1, true);
    show(Panel2, false);
    SaveLoadG::LoadData();
}

ENG_REGISTER_COMPONENT(UI_policy, eng::componentField("YES", &UI_policy::YES), eng::componentField("NO", &UI_policy::NO),
                       eng::componentField("BACK", &UI_policy::BACK), eng::componentField("open", &UI_policy::open),
                       eng::field("Panel1", &UI_policy::Panel1), eng::field("Panel2", &UI_policy::Panel2))
ENG_REGISTER_ACTION(UI_policy, btnYes)
ENG_REGISTER_ACTION(UI_policy, Onbtnyes)
ENG_REGISTER_ACTION(UI_policy, btnNo)
ENG_REGISTER_ACTION(UI_policy, btnPanel2Back)
ENG_REGISTER_ACTION(UI_policy, btnShowPolicy)
