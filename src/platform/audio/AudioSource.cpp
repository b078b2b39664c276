/*
 * Gives a sound emitter one replaceable main voice and a list of overlapping one-shots. Enabling
 * registers it with the audio system, whose per-frame step() rebuilds the settings from the public
 * fields, so a field changed during play takes effect at the next step. The system pointer is set
 * only while the source is enabled and the system lives; without it play() and playOneShot() do
 * nothing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/WidgetFields.h"

namespace eng {

void AudioSource::onEnable() {
    system_ = engine().subsystem<AudioSystem>();
    if (!system_) return;
    system_->add(*this);
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

// Leaves out remove(): the system calls this while looping over its list of sources, and erasing
// there would break the loop. A later onDisable() finds the null pointer and skips it too.
void AudioSource::detach() {
    stop();
    system_ = nullptr;
}

VoiceSettings AudioSource::settings(float volumeScale, bool looping) const {
    VoiceSettings s;
    // Example: volume 0.8, scale 0.5 and a group volume of 0.5 give a gain of 0.2.
    s.gain = mute || !system_ ? 0.0f : volume * volumeScale * system_->groupVolume(group);
    s.loop = looping;
    s.spatial = spatialBlend >= 0.5f;
    if (s.spatial) s.position = transform().position();
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    return s;
}

bool AudioSource::audible() const {
    if (mute || volume <= 0.0f) return false;
    if (main_) return true;
    for (const Shot& s : shots_)
        if (s.volumeScale > 0.0f) return true;
    return false;
}

void AudioSource::play() {
    // Dropped first, so that its device source is back in the pool before the new voice asks for
    // one.
    main_.reset();
    if (!system_) return;
    auto c = system_->clips().get(clip);
    if (c) main_.emplace(std::move(c), settings(1.0f, loop), system_->device());
}

void AudioSource::stop() {
    main_.reset();
    shots_.clear();
}

void AudioSource::setClip(const std::string& assetPath) {
    main_.reset();
    clip = assetPath;
}

void AudioSource::playOneShot(const std::string& assetPath, float volumeScale) {
    if (!system_) return;
    auto c = system_->clips().get(assetPath);
    if (c) shots_.push_back({AudioVoice(std::move(c), settings(volumeScale, false), system_->device()), volumeScale});
}

void AudioSource::step(float dt) {
    if (main_ && !main_->advance(dt, settings(1.0f, loop))) main_.reset();
    // One-shots pass false whatever `loop` says, or they would never leave the list.
    std::erase_if(shots_, [&](Shot& s) { return !s.voice.advance(dt, settings(s.volumeScale, false)); });
}

ENG_REGISTER_COMPONENT(AudioSource, field("clip", &AudioSource::clip), field("volume", &AudioSource::volume),
                       field("loop", &AudioSource::loop), field("spatialBlend", &AudioSource::spatialBlend),
                       field("playOnAwake", &AudioSource::playOnAwake), field("minDistance", &AudioSource::minDistance),
                       field("maxDistance", &AudioSource::maxDistance), field("mute", &AudioSource::mute),
                       field("caption", &AudioSource::caption),
                       ui::namedField("group", "\"effects\", \"music\" or \"interface\"", &AudioSource::group,
                                      &parseSoundGroup))

} // namespace eng
