/*
 * Switches the radio through its volume alone and records an achievement.
 */
#include "world/RadioAchiv.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "state/SaveLoadG.h"
#include "state/VariblesGlobal.h"

void RadioAchiv::start() {
    ToolTap::start();
    AudioSource1 = gameObject().getComponent<eng::AudioSource>();
    if (AudioSource1) AudioSource1->volume = 0.0f;
}

void RadioAchiv::TakeObject() {
    // The flag is tested so that saving happens only when it changes from 0.
    if (VariblesGlobal::Achievement4 == 0) {
        VariblesGlobal::Achievement4 = 1;
        SaveLoadG::SaveData();
    }
    // Exactly 0 counts as off; start sets that, so the first tap gives 1.
    if (AudioSource1) AudioSource1->volume = AudioSource1->volume == 0.0f ? 1.0f : 0.0f;
}

ENG_REGISTER_COMPONENT(RadioAchiv)
