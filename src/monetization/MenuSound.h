#pragma once

#include "state/AudioManager.h"

/// The menus' sounds through the sound manager, when the scene has one.
namespace MenuSound {

inline void click() {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXClicke();
}
inline void open() {
    if (AudioManager::Instance) AudioManager::Instance->PlayeOpenSound();
}

} // namespace MenuSound
