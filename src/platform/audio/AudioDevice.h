#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

namespace eng {

class AudioClip;

/// How one playing sound is heard, set each frame.
struct VoiceSettings {
    float gain = 1.0f;
    bool loop = false;
    /// Placed at `position` in the world; otherwise played flat, at the listener.
    bool spatial = false;
    glm::vec3 position{0.0f};
    /// Full loudness up to minDistance, fading with distance, no further fade past maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

/// The OpenAL device and context: one buffer per clip, a pool of sources and the listener.
/// World coordinates are the engine's (left-handed, y up); the device turns them into OpenAL's.
class AudioDevice {
public:
    /// Opens the default device, or the named one. Null, with the reason, when there is none
    /// or its context cannot be made.
    static std::unique_ptr<AudioDevice> open(const std::string& deviceName, std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The device's own name ("No Output" for the silent test backend).
    const std::string& name() const { return name_; }

    /// Takes a source from the pool and starts the clip on it; 0 when every source is busy.
    unsigned play(const AudioClip& clip, const VoiceSettings& settings);
    /// Applies changed settings to a playing source.
    void update(unsigned source, const VoiceSettings& settings);
    /// False once the source has played to its end (or was stopped).
    bool isPlaying(unsigned source) const;
    /// Stops the source, detaches its buffer and returns it to the pool.
    void release(unsigned source);

    /// Places the listener: where it is, where it looks, which way is up.
    void setListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);
    /// Overall loudness, 0 to 1.
    void setMasterGain(float gain);
    /// The listener's gain as the device holds it.
    float masterGain() const;
    /// The gain a source plays at, as the device holds it.
    float gainOf(unsigned source) const;

private:
    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles, std::string name);
    unsigned bufferFor(const AudioClip& clip);

    std::unique_ptr<Handles> al_;
    std::string name_;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
    std::vector<unsigned> freeSources_;
    std::vector<unsigned> allSources_;
    bool reportedFull_ = false;
};

} // namespace eng
