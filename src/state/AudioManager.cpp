/*
 * Gives other scripts one shared access point for sound. `awake` claims `Instance`, `start` wires
 * the switch button and runs the toggle once, and the named effects all go through `PlaySFX`,
 * which does nothing without a source.
 */
#include "state/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "state/WhileAlive.h"

AudioManager* AudioManager::Instance = nullptr;

void AudioManager::awake() {
    // A manager claims the slot only in its own `awake`, so one that woke second does not take
    // over when the first goes away.
    if (!Instance) Instance = this;
}

void AudioManager::onDestroy() {
    // Only the holder clears the pointer, so destroying a later duplicate does not cut callers off
    // from the first one.
    if (Instance == this) Instance = nullptr;
}

void AudioManager::start() {
    if (ActiveMusic) ActiveMusic->onClick.addListener(whileAlive(*this, [this] { activemUSIC(); }));
    activemUSIC();
}

void AudioManager::PlaySFX(const std::string& clip) {
    if (!sfxSource) return;
    sfxSource->setClip(clip);
    sfxSource->play();
}

void AudioManager::PlaySFXClicke() { PlaySFX(Clike); }
void AudioManager::PlayeOpenSound() { PlaySFX(openWindos); }
void AudioManager::PlayeSpinSound() { PlaySFX(Spin); }

void AudioManager::PlayMusic(const std::string& clip) {
    if (!musicSource) return;
    musicSource->setClip(clip);
    musicSource->play();
}

void AudioManager::activemUSIC() {
    // Run once at start, this leaves the music playing with `On` shown; each press then flips both.
    const bool wasOn = IsMusicOn;
    // From the default true, the first call gives `IsMusicOn` false, unmuted, `On` shown; the
    // second gives true, muted, `On` hidden.
    IsMusicOn = !wasOn;
    if (musicSource) musicSource->mute = !wasOn;
    if (On) On->setActive(!IsMusicOn);
}

ENG_REGISTER_COMPONENT(AudioManager, eng::componentField("musicSource", &AudioManager::musicSource),
                       eng::componentField("sfxSource", &AudioManager::sfxSource),
                       eng::field("Clike", &AudioManager::Clike), eng::field("openWindos", &AudioManager::openWindos),
                       eng::field("Spin", &AudioManager::Spin),
                       eng::componentField("ActiveMusic", &AudioManager::ActiveMusic), eng::field("On", &AudioManager::On),
                       eng::field("IsMusicOn", &AudioManager::IsMusicOn))
// For buttons and sliders of the scenes.
ENG_REGISTER_ACTION(AudioManager, PlaySFX)
ENG_REGISTER_ACTION(AudioManager, PlaySFXClicke)
ENG_REGISTER_ACTION(AudioManager, PlayeOpenSound)
ENG_REGISTER_ACTION(AudioManager, PlayeSpinSound)
ENG_REGISTER_ACTION(AudioManager, PlayMusic)
