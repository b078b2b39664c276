/*
 * Smashes the box when the axe is in the hand, in the same way as `ActionBochka` but with its own
 * pieces and a narrower extent, 1.2 against 1.5.
 */
#include "world/ActionBox.h"

#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/Smash.h"

bool ActionBox::Accepts() const { return VariblesGlobal::SelectObject == "Axe"; }

// The address of the shared static, so a later language fill shows here too.
const std::string* ActionBox::Refusal() const { return &VariblesGlobalText::Text18; }

// Relies on `Accepts` for the axe test and makes no check of its own.
void ActionBox::TakeObject() {
    if (SoundKick) NoiseAtPlayer(*this);
    Smash(*this, "BoxEmu", {1.2f, 0.6f, 1.2f}, "Sound/breakwood");
}

ENG_REGISTER_COMPONENT(ActionBox, eng::field("SoundKick", &ActionBox::SoundKick))
