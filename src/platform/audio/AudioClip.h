#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// The decoded samples of one sound file (WAV, OGG and the other formats libsndfile reads),
/// as interleaved 16-bit samples. Mono clips can be placed in the world; stereo ones play flat.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    /// Reads and decodes a file; null, with the reason in `error`, if it cannot be read or has
    /// more than two channels.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string name, std::string& error);

    /// The asset path it was loaded by ("sounds/doorOpen.wav").
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Sample frames (one sample per channel each).
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    /// Length in seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

} // namespace eng
