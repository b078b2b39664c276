#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Subsystem.h"

namespace eng {

class AudioSource;
class Engine;

/// Plays the audio sources of the scene. Each frame (late, on real time, so that a paused game
/// still finishes its sounds) it places the listener on the drawing camera (`Camera::drawing`:
/// a catch camera that takes over the view takes over the ears too) and advances every source.
/// Without a device the sources keep their clocks and nothing is heard, so one-shot sounds
/// still end after their clip's length.
class AudioSystem : public Subsystem {
public:
    /// `device` may be null: a silent run.
    AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    /// The sound device, or null in a silent run.
    AudioDevice* device() const { return device_.get(); }
    AudioClipCache& clips() { return clips_; }

    /// Sources register while enabled.
    void add(AudioSource& source);
    void remove(AudioSource& source);

    /// Overall loudness, 0 to 1 (1 at start).
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    void lateUpdate(float dt) override;

private:
    Engine& engine_;
    AudioClipCache clips_;
    std::unique_ptr<AudioDevice> device_;  // after clips_: its buffers go before the clips
    std::vector<AudioSource*> sources_;
    float masterVolume_ = 1.0f;
};

/// Adds the audio subsystem to an engine. Windowed runs open the sound device (the default
/// one, or `deviceName`) and write one log line saying which, or that there is none and the
/// game plays silently; headless runs never open a device.
AudioSystem& installAudio(Engine& engine, const std::string& deviceName = {});

} // namespace eng
