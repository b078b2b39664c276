/*
 * Plays the show or hide clip of one chapter card, with the clip's name built from the card's
 * index.
 */
#include "frontend/SelectChapter.h"

#include <string>

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ActionRegistry.h"

void SelectChapter::showChapter() {
    // An index of 2 gives "Chapter 2 show", so the clips must be named exactly so, spaces
    // included.
    if (menuAnimation) menuAnimation->play("Chapter " + std::to_string(index) + " show");
}

void SelectChapter::hideChapter() {
    if (menuAnimation) menuAnimation->play("Chapter " + std::to_string(index) + " hide");
}

ENG_REGISTER_COMPONENT(SelectChapter, eng::componentField("menuAnimation", &SelectChapter::menuAnimation),
                       eng::field("index", &SelectChapter::index))
ENG_REGISTER_ACTION(SelectChapter, showChapter)
ENG_REGISTER_ACTION(SelectChapter, hideChapter)
