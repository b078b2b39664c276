/*
 * Plays a list of clips on a timer: start() asks for the first, and each further call of
 * playNext() queues one more after the pause. index is the place in that list and moves on inside
 * the delayed step, not at the call. finish() ends the introduction by storing a preference and
 * then loading the menu.
 */
#include "frontend/PlayNextAnimation.h"

#include "frontend/introAnimation.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Sequence.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/ActionRegistry.h"

void PlayNextAnimation::start() { playNext(); }

void PlayNextAnimation::playNext() {
    startSequence(eng::Sequence().wait(static_cast<float>(time)).then([this] {
        // With three clips, index 3 returns here and stays 3. A negative index is tested before
        // the cast, which would make it a huge number.
        if (index < 0 || static_cast<std::size_t>(index) >= chapters.size()) return;
        if (Animator) Animator->play(chapters[static_cast<std::size_t>(index)]);
        ++index;
    }));
}

void PlayNextAnimation::playNextChapter() {
    if (introAnimation) introAnimation->playNextChapter();
}

void PlayNextAnimation::finish() {
    if (auto* prefs = engine().service<eng::IPreferences>()) {
        prefs->setInt("forstStart", 1);
        // Kept even if the program ends before the menu opens.
        prefs->flush();
    }
    startSequence(eng::Sequence().wait(static_cast<float>(time)).then([this] { engine().loadScene("MainMenu"); }));
}

ENG_REGISTER_COMPONENT(PlayNextAnimation, eng::componentField("Animator", &PlayNextAnimation::Animator),
                       eng::field("index", &PlayNextAnimation::index), eng::field("time", &PlayNextAnimation::time),
                       eng::field("chapters", &PlayNextAnimation::chapters))
ENG_REGISTER_ACTION(PlayNextAnimation, playNext)
ENG_REGISTER_ACTION(PlayNextAnimation, playNextChapter)
ENG_REGISTER_ACTION(PlayNextAnimation, finish)
