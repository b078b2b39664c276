/*
 * Checks that AudioClip::load reads WAV and Ogg Vorbis files and refuses others with a reason. The
 * sounds are written on the spot with libsndfile into a temporary folder, so channel count, rate
 * and length are known exactly. A refused file gives a null clip and an error that tells what was
 * wrong.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/audio/AudioClip.h"
#include "support/TempFolder.h"

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

/// Writes a second of a quiet tone in the given format.
fs::path writeTone(const fs::path& file, int format, int channels, int rate = 22050) {
    // For libsndfile the format is a container combined with an encoding, for example WAV with
    // 16-bit PCM.
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    // A plain expectation is used because the assert macros return without a value, which a
    // function returning a path does not allow.
    EXPECT_NE(out, nullptr) << sf_strerror(nullptr);
    std::vector<float> frames(static_cast<std::size_t>(rate * channels));
    // Samples are interleaved. The integer division gives all channels of one frame the same
    // value: in stereo, samples 6 and 7 both belong to frame 3.
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = 0.3f * std::sin(0.05f * static_cast<float>(i / channels));
    // The count is in frames, not samples, so writing rate frames gives one second for any number
    // of channels.
    sf_writef_float(out, frames.data(), rate);
    // Closing completes the file, so it has to happen before the path is returned and the file is
    // loaded.
    sf_close(out);
    return file;
}

class AudioClipLoad : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    // Refers into folder, which must therefore stay declared above it, as members are initialised
    // in the order of declaration.
    const fs::path& dir = folder.path();
};

TEST_F(AudioClipLoad, readsWavAndOggInMonoAndStereo) {
    struct Case {
        const char* file;
        int format;
        int channels;
    };
    const Case cases[] = {
        {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
        {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1},
        {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto clip = eng::AudioClip::load(writeTone(dir / c.file, c.format, c.channels), std::string("sounds/") + c.file, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->sampleRate(), 22050);
        // The small tolerance leaves room for a length that is not exact to the sample.
        EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
        // The name is the second argument of load, independent of where the file lies on disk.
        EXPECT_EQ(clip->name(), std::string("sounds/") + c.file);
    }
}

TEST_F(AudioClipLoad, refusesWhatItCannotPlayWithTheReason) {
    testing_support::writeText(dir / "broken.wav", "RIFF but not really a sound");
    // This file is well formed; it is the channel count alone that makes it unplayable, which the
    // expected reason reflects.
    writeTone(dir / "surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6);
    struct Case {
        const char* file;
        const char* reason;
    };
    for (const Case& c : {Case{"missing.wav", "missing.wav"}, Case{"broken.wav", "broken.wav"},
                          Case{"surround.wav", "6 channels"}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_EQ(eng::AudioClip::load(dir / c.file, c.file, error), nullptr);
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
}

} // namespace
