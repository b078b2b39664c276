/*
 * Handles the choice of a game mode and the unlocking of the next one. Each choice stores a 1 in
 * its preference, sets the global GameMode and plays the clip that hides the chapters. readLocks()
 * turns the preferences into three flags and two overlays; it runs at the start and again once the
 * screen has opened, where the fresh flags decide which unlock clip plays.
 */
#include "frontend/pregame.h"

#include "frontend/MenuSteps.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "state/VariblesGlobal.h"
#include "state/WhileAlive.h"

namespace {
void play(eng::LegacyAnimation* animation, const char* clip) {
    if (animation) animation->play(clip);
}
} // namespace

void pregame::start() {
    ClickStart = false;
    // Mode 1, the same as SelectClassic() sets, holds until a choice is made.
    VariblesGlobal::GameMode = 1;
    if (chapter1) chapter1->onClick.addListener(whileAlive(*this, [this] { SelectGhost(); }));
    if (chapter2) chapter2->onClick.addListener(whileAlive(*this, [this] { SelectEasy(); }));
    if (chapter3) chapter3->onClick.addListener(whileAlive(*this, [this] { SelectClassic(); }));
    readLocks();
}

void pregame::readLocks() {
    auto* prefs = engine().service<eng::IPreferences>();
    // Without a preferences service every flag is false, so both overlays show.
    auto chosen = [prefs](const char* key) { return prefs && prefs->getInt(key, 0) == 1; };
    // A flag is true once its mode has been chosen, so true means the overlay is off. The first
    // mode has no overlay.
    chapter1lock = chosen("chapter1");
    chapter2lock = chosen("chapter2");
    chapter3lock = chosen("chapter3");
    if (chapter2locked) chapter2locked->setActive(!chapter2lock);
    if (chapter3locked) chapter3locked->setActive(!chapter3lock);
}

// Only the fact of the choice goes to the preferences; the mode itself is kept in the global.
void pregame::select(const char* preference, int gameMode) {
    if (auto* prefs = engine().service<eng::IPreferences>()) prefs->setInt(preference, 1);
    VariblesGlobal::GameMode = gameMode;
    StartGamebyAnimation();
}

// The mode numbers do not follow the chapter order: chapters 1, 2 and 3 set 0, 3 and 1.
void pregame::SelectGhost() { select("chapter1", 0); }
void pregame::SelectEasy() { select("chapter2", 3); }
void pregame::SelectClassic() { select("chapter3", 1); }

void pregame::StartGamebyAnimation() {
    MenuSteps::ClickSound();
    play(menuAnimation, "HideChapters");
}

void pregame::OnplayeAnimation() { play(animefinal, "Mannequin"); }

void pregame::OnOpenFinish() {
    readLocks();
    // If only the first mode has been chosen, "Unlock chapter 2" plays; with the first two chosen,
    // "Unlock chapter 3". With none or all three chosen, no clip plays.
    if (!chapter1lock) return;
    if (!chapter2lock)
        OnAnimatorchapter2();
    else if (!chapter3lock)
        OnAnimatorchapter3();
}

void pregame::OnAnimatorchapter2() { play(menuAnimation, "Unlock chapter 2"); }
void pregame::OnAnimatorchapter3() { play(menuAnimation, "Unlock chapter 3"); }

ENG_REGISTER_COMPONENT(pregame, eng::componentField("menuAnimation", &pregame::menuAnimation),
                       eng::componentField("animefinal", &pregame::animefinal),
                       eng::field("ClickStart", &pregame::ClickStart),
                       eng::componentField("chapter1", &pregame::chapter1),
                       eng::componentField("chapter2", &pregame::chapter2),
                       eng::componentField("chapter3", &pregame::chapter3),
                       eng::field("chapter2locked", &pregame::chapter2locked),
                       eng::field("chapter3locked", &pregame::chapter3locked))
ENG_REGISTER_ACTION(pregame, SelectGhost)
ENG_REGISTER_ACTION(pregame, SelectEasy)
ENG_REGISTER_ACTION(pregame, SelectClassic)
ENG_REGISTER_ACTION(pregame, StartGamebyAnimation)
ENG_REGISTER_ACTION(pregame, OnplayeAnimation)
ENG_REGISTER_ACTION(pregame, OnOpenFinish)
ENG_REGISTER_ACTION(pregame, OnAnimatorchapter2)
ENG_REGISTER_ACTION(pregame, OnAnimatorchapter3)
