#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioVoice.h"
#include "platform/audio/SoundGroup.h"
#include "platform/core/Component.h"

namespace eng {

class AudioSystem;

/// A sound emitter on an object: its clip (an asset path such as "sounds/doorOpen.wav"),
/// how loud, whether it loops, and whether it is heard flat (spatialBlend 0) or from where the
/// object stands (spatialBlend 1). With playOnAwake it starts each time it is enabled.
/// In an engine without the audio subsystem it stays silent and never plays.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    /// 0 heard flat, at the listener; 1 placed in the world (at 0.5 and above).
    float spatialBlend = 0.0f;
    bool playOnAwake = true;
    /// Full loudness within minDistance; fading beyond it, and no further past maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    /// Silent while set, but still playing (its clock runs on).
    bool mute = false;
    /// The key of the caption shown while it is heard ("Footsteps"); empty: never captioned.
    std::string caption;
    /// The volume setting it follows; scene files write "effects" (the default), "music" or
    /// "interface".
    SoundGroup group = SoundGroup::Effects;

    /// Starts `clip` from its beginning (replacing what this source played).
    void play();
    /// Stops the clip and every one-shot of this source.
    void stop();
    /// True while `clip` plays (one-shots do not count).
    bool isPlaying() const { return main_.has_value(); }
    /// Replaces the clip; a clip that was playing stops.
    void setClip(const std::string& assetPath);
    /// Plays another clip once over whatever this source plays, at volume × volumeScale.
    void playOneShot(const std::string& assetPath, float volumeScale = 1.0f);
    /// The gain its clip plays at (0 when stopped): volume, mute and the volume settings.
    float playedGain() const { return main_ ? main_->gain() : 0.0f; }
    /// Seconds into the playing clip (0 when stopped).
    float time() const { return main_ ? main_->time() : 0.0f; }
    /// One-shots still sounding.
    std::size_t oneShotCount() const { return shots_.size(); }
    /// Something of it sounds now: its clip or a one-shot plays, loud enough to hear (a
    /// source at volume 0 or muted plays on unheard).
    bool audible() const;

    /// Advances the clocks by real seconds and applies this frame's settings (the audio system
    /// calls it once a frame).
    void step(float dt);
    /// The audio system is going away: stop everything and forget it.
    void detach();

    void onEnable() override;
    void onDisable() override;

private:
    struct Shot {
        AudioVoice voice;
        float volumeScale;
    };
    AudioSystem* system_ = nullptr;
    std::optional<AudioVoice> main_;
    std::vector<Shot> shots_;

    VoiceSettings settings(float volumeScale, bool looping) const;
};

} // namespace eng
