#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundGroup.h"
#include "platform/audio/HeardSound.h"
#include "platform/core/Subsystem.h"

namespace eng {

class AudioSource;
class Engine;
class Transform;

/// Plays the audio sources of the scene. Each frame (late, on real time, so that a paused game
/// still finishes its sounds) it places the listener on the drawing camera (`Camera::drawing`:
/// a catch camera that takes over the view takes over the ears too) and advances every source.
/// Without a device the sources keep their clocks and nothing is heard, so one-shot sounds
/// still end after their clip's length.
///
/// The loudness follows the preferences at once, checked every frame: "Volume" (0 to 1) is the
/// listener's gain, over everything; "EffectsVolume" (0 to 1) scales the world's sounds, not
/// the music or the interface's. Missing keys mean full loudness.
///
/// It also lists, every frame, the captioned sounds the listener hears (`heard`): whatever
/// the volume settings, so that captions show when the sound is turned down.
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

    /// Overall loudness, 0 to 1 (1 at start): the listener's gain. With a preferences store
    /// the stored volumes replace both of these every frame.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    /// Loudness of the world's sounds, 0 to 1 (1 at start).
    void setEffectsVolume(float volume);
    /// The factor on a source of this group.
    float groupVolume(SoundGroup group) const { return group == SoundGroup::Effects ? effectsVolume_ : 1.0f; }

    /// The captioned sounds heard in the last frame: playing loud enough to hear, and those
    /// placed in the world within their maxDistance of the listener.
    const std::vector<HeardSound>& heard() const { return heard_; }

    void lateUpdate(float dt) override;

    /// The preference keys it follows.
    static constexpr const char* kVolumeKey = "Volume";
    static constexpr const char* kEffectsVolumeKey = "EffectsVolume";

private:
    Engine& engine_;
    AudioClipCache clips_;
    std::unique_ptr<AudioDevice> device_;  // after clips_: its buffers go before the clips
    std::vector<AudioSource*> sources_;
    float masterVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::vector<HeardSound> heard_;

    void followPreferences();
    void listHeard(const Transform* listener);
};

/// Adds the audio subsystem to an engine. Windowed runs open the sound device (the default
/// one, or `deviceName`) and write one log line saying which, or that there is none and the
/// game plays silently; headless runs never open a device.
AudioSystem& installAudio(Engine& engine, const std::string& deviceName = {});

} // namespace eng
