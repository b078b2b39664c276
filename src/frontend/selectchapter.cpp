/*
 * Remembers the scene picked by a chapter button, waits for the interstitial step, then shows the
 * loading panel and loads the scene from the per-frame update. NameChapter joins the two halves:
 * update does nothing while it is empty, and OnChapter fills it from chapter.
 */
#include "frontend/selectchapter.h"

#include "frontend/MenuSteps.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/ActionRegistry.h"

void selectchapter::choose(const char* scene) {
    MenuSteps::ClickSound();
    chapter = scene;
    MenuSteps::AfterInterstitial(*this, [this] { OnChapter(); });
}

void selectchapter::Chapter1() { choose("game"); }
void selectchapter::Chapter2() { choose("game2"); }
void selectchapter::Chapter3() { choose("game3"); }

void selectchapter::OnChapter() {
    MenuSteps::ShowLoadingPanel(engine());
    NameChapter = chapter;
}

void selectchapter::update() {
    if (NameChapter.empty()) return;
    // State 2 means the load has been requested. It is never set back here, so later frames cannot
    // request the scene again.
    if (state != 2) state = 1;
    // Time adds up only once NameChapter is set, so the one-second wait starts with the loading
    // panel, not with the button press.
    timerLoad += engine().time().deltaTime;
    if (timerLoad > 1.0f && state == 1) {
        state = 2;
        engine().loadScene(NameChapter);
    }
}

ENG_REGISTER_COMPONENT(selectchapter, eng::field("chapter", &selectchapter::chapter),
                       eng::field("NameChapter", &selectchapter::NameChapter), eng::field("state", &selectchapter::state),
                       eng::field("timerLoad", &selectchapter::timerLoad))
ENG_REGISTER_ACTION(selectchapter, Chapter1)
ENG_REGISTER_ACTION(selectchapter, Chapter2)
ENG_REGISTER_ACTION(selectchapter, Chapter3)
ENG_REGISTER_ACTION(selectchapter, OnChapter)
