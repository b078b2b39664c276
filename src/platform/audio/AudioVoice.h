#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace eng {

class AudioClip;

/// One sound playing from a source. It keeps its own clock, so that it ends after its clip's
/// length whether or not a device plays it; with a device it also drives one OpenAL source.
class AudioVoice {
public:
    /// Starts the clip at once (on the device, if there is one).
    AudioVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, AudioDevice* device);
    ~AudioVoice();
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    /// Applies the settings of this frame and advances the clock by real seconds. Returns
    /// false once a clip that does not loop has played to its end; a looping one never ends.
    bool advance(float dt, const VoiceSettings& settings);
    /// Seconds into the clip.
    float time() const { return time_; }
    /// The gain it plays at: the device's, or the one it was given in a silent run.
    float gain() const;
    const AudioClip& clip() const { return *clip_; }

private:
    std::shared_ptr<const AudioClip> clip_;
    AudioDevice* device_;
    unsigned source_ = 0;
    float time_ = 0.0f;
    bool loop_;
    float gain_;
    void release();
};

} // namespace eng
