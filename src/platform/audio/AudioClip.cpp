/*
 * Decodes a sound file into memory in one go, as 16-bit samples, and wraps them in a clip.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

namespace eng {

// Stores the values unchecked; `frames()` and `length()` divide by the channels and the rate, so
// both must be above 0.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file, std::string name, std::string& error) {
    // libsndfile wants `format` to be 0 when opening a file for reading, hence the zeroed struct.
    SF_INFO info{};
    SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
    if (!in) {
        error = file.string() + ": " + sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        error = file.string() + ": " + std::to_string(info.channels) + " channels; only mono and stereo play";
        sf_close(in);
        return nullptr;
    }
    // Sized by the header's frame count: 1000 stereo frames need 2000 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t got = sf_readf_short(in, samples.data(), info.frames);
    sf_close(in);
    if (got < 0) {
        error = file.string() + ": cannot be decoded";
        return nullptr;
    }
    // The decoder may deliver fewer frames than announced; cutting the rest avoids a tail of
    // silence.
    samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
    return std::make_shared<AudioClip>(std::move(name), info.samplerate, info.channels, std::move(samples));
}

} // namespace eng
