/*
 * Checks the sound files in the asset folder against the recipes that describe them. The suite's
 * setup reads each recipe's file into one shared map, and the tests then walk the recipes again to
 * check format and length, loudness and quiet ends, and the join of loops. A file that can't be
 * opened gets no entry, so the failure shows up in the tests under the recipe's name.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "../../tools/sounds/SoundRecipes.h"

namespace {

struct Wav {
    SF_INFO info{};
    std::vector<float> samples;
};

// The root of the mean square over a half-open range, which must not be empty: its length is the
// divisor. The sum is kept in double so that long clips don't lose small samples.
float rms(const float* begin, const float* end) {
    double energy = 0.0;
    for (const float* p = begin; p != end; ++p) energy += static_cast<double>(*p) * *p;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(end - begin)));
}

/// The clips the build wrote, read once for the whole suite.
class GeneratedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto folder = std::filesystem::path(GAME_ASSET_DIR) / "sounds";
        for (const auto& recipe : sounds::recipes()) {
            Wav wav;
            const auto file = folder / (std::string(recipe.name) + ".wav");
            if (SNDFILE* in = sf_open(file.c_str(), SFM_READ, &wav.info)) {
                // A frame holds one sample per channel, so the buffer needs frames times channels
                // even though the tests expect mono.
                wav.samples.resize(static_cast<std::size_t>(wav.info.frames * wav.info.channels));
                sf_readf_float(in, wav.samples.data(), wav.info.frames);
                sf_close(in);
                wavs[recipe.name] = std::move(wav);
            }
        }
    }
    static std::map<std::string, Wav> wavs;
};
std::map<std::string, Wav> GeneratedSounds::wavs;

TEST_F(GeneratedSounds, everyRecipeIsAMono16BitWavOfItsLength) {
    for (const auto& recipe : sounds::recipes()) {
        SCOPED_TRACE(recipe.name);
        // This has to come before the lookup, because operator[] would add an empty entry for a
        // missing clip.
        ASSERT_TRUE(wavs.count(recipe.name)) << "not written";
        const Wav& wav = wavs[recipe.name];
        EXPECT_EQ(wav.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(wav.info.channels, 1);
        // The tolerance is a tenth of a millisecond, about four frames at 44100 Hz.
        EXPECT_NEAR(static_cast<double>(wav.info.frames) / wav.info.samplerate, recipe.seconds, 1e-4);
    }
}

TEST_F(GeneratedSounds, everyClipIsAudibleWithoutClippingOrClicksAtItsEnds) {
    for (const auto& recipe : sounds::recipes()) {
        SCOPED_TRACE(recipe.name);
        ASSERT_TRUE(wavs.count(recipe.name));
        const std::vector<float>& s = wavs[recipe.name].samples;
        ASSERT_FALSE(s.empty());
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_NEAR(peak, recipe.peak, 1e-3f);
        EXPECT_GT(rms(s.data(), s.data() + s.size()), 0.01f) << "almost silent";
        // A loop may start and end away from zero, as its end only has to meet its start.
        if (!recipe.loop) {
            EXPECT_LT(std::fabs(s.front()), 0.01f);
            EXPECT_LT(std::fabs(s.back()), 0.01f);
        }
    }
}

TEST_F(GeneratedSounds, aLoopJoinsWithoutASeam) {
    for (const auto& recipe : sounds::recipes()) {
        if (!recipe.loop) continue;
        SCOPED_TRACE(recipe.name);
        const std::vector<float>& s = wavs[recipe.name].samples;
        // A missing clip also stops here, since the lookup then yields an empty vector.
        ASSERT_GT(s.size(), 2000u);
        double steps = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i) steps += std::fabs(s[i] - s[i - 1]);
        const float meanStep = static_cast<float>(steps / static_cast<double>(s.size() - 1));
        // Playing round, the last sample is followed by the first, so that jump may be at most
        // about an ordinary step: with a mean step of 0.01 it must stay below 0.02.
        EXPECT_LT(std::fabs(s.front() - s.back()), 2.0f * meanStep);
    }
}

} // namespace
