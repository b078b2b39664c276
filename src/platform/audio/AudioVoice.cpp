/*
 * Plays one clip under two clocks: its own, which advance() moves on, and the device's when a
 * source was granted. Whichever ends first ends the voice and returns the source to the pool. A
 * source_ of 0 means there is nothing to return.
 */
#include "platform/audio/AudioVoice.h"

#include <cmath>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace eng {

AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, AudioDevice* device)
    : clip_(std::move(clip)), device_(device), loop_(settings.loop), gain_(settings.gain) {
    // With every source busy this stays 0, and the voice runs on its clock alone, unheard.
    if (device_) source_ = device_->play(*clip_, settings);
}

AudioVoice::~AudioVoice() { release(); }

// The moved-from voice is left with source 0, so its destructor does not release a source that now
// belongs to this one.
AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : clip_(std::move(other.clip_)), device_(other.device_), source_(std::exchange(other.source_, 0u)),
      time_(other.time_), loop_(other.loop_), gain_(other.gain_) {}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this != &other) {
        release();
        clip_ = std::move(other.clip_);
        device_ = other.device_;
        source_ = std::exchange(other.source_, 0u);
        time_ = other.time_;
        loop_ = other.loop_;
        gain_ = other.gain_;
    }
    return *this;
}

void AudioVoice::release() {
    if (device_ && source_) device_->release(source_);
    source_ = 0;
}

float AudioVoice::gain() const { return source_ ? device_->gainOf(source_) : gain_; }

bool AudioVoice::advance(float dt, const VoiceSettings& settings) {
    loop_ = settings.loop;
    gain_ = settings.gain;
    const float length = clip_->length();
    time_ += dt;
    if (loop_ && length > 0.0f) {
        // Keeps the overshoot: in a 2 s clip, 1.9 + 0.3 wraps to 0.2. A clip of zero length skips
        // this branch and ends at once, even when looping.
        time_ = std::fmod(time_, length);
    } else if (time_ >= length) {
        release();
        return false;
    }
    if (source_) {
        // The device may finish a hair before our clock; what is heard has ended either way.
        if (!device_->isPlaying(source_)) {
            release();
            return false;
        }
        device_->update(source_, settings);
    }
    return true;
}

} // namespace eng
