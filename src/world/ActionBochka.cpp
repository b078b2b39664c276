/*
 * Lets the axe, and no other held item, smash this object. `Accepts` tests the shared hand,
 * `Refusal` supplies the text for a wrong item, and `TakeObject` does the breaking.
 */
#include "world/ActionBochka.h"

#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/Smash.h"

bool ActionBochka::Accepts() const { return VariblesGlobal::SelectObject == "Axe"; }

// Points at the shared static, not a copy, so the text follows the latest language fill.
const std::string* ActionBochka::Refusal() const { return &VariblesGlobalText::Text18; }

// Does not test the hand itself; that is left to `Accepts`.
void ActionBochka::TakeObject() {
    if (SoundKick) NoiseAtPlayer(*this);
    Smash(*this, "BochkaEmu", {1.5f, 0.6f, 1.5f}, "Sound/breakwood");
}

ENG_REGISTER_COMPONENT(ActionBochka, eng::field("SoundKick", &ActionBochka::SoundKick))
