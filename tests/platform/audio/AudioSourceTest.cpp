/*
 * Plays clips through audio sources on a headless engine and checks what ends them: the clip's
 * length, a stop, disabling, or a clip or audio system that is absent. Each fixture test gets its
 * own engine with audio installed and places sources on new objects. Clip clocks move on only
 * while the tests run frames, whereas stop and disable show at once. The last test skips the
 * fixture because it needs an engine without audio.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioTestEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/PlayOnceAndRemove.h"
#include "platform/core/GameObject.h"

using ::testing::HasSubstr;

namespace {

constexpr const char* kShort = "sounds/click.wav";
constexpr const char* kLong = "sounds/doorOpen.wav";

class AudioSourceTest : public ::testing::Test {
protected:
    testing_support::LogCapture log;
    eng::Engine engine{test::gameConfig()};
    // Must stay below engine: members are built in order, and audio is installed into the finished
    // engine.
    eng::AudioSystem& audio = eng::installAudio(engine);

    // The fields are set before addComponent because a component wakes as soon as it is added, and
    // playOnAwake has to be in place by then.
    eng::AudioSource& source(const std::string& clip, bool playOnAwake = false) {
        auto source = std::make_unique<eng::AudioSource>();
        source->clip = clip;
        source->playOnAwake = playOnAwake;
        return static_cast<eng::AudioSource&>(engine.createObject("speaker").addComponent(std::move(source)));
    }
    float length(const std::string& clip) { return audio.clips().get(clip)->length(); }
};

TEST_F(AudioSourceTest, aLoopingClipPlaysUntilStopped) {
    auto& s = source(kShort);
    s.loop = true;
    s.play();
    test::runSeconds(engine, length(kShort) * 5.0f);
    EXPECT_TRUE(s.isPlaying());
    // Five lengths have passed, so a time below one length shows that the clock wraps at each
    // loop.
    EXPECT_LT(s.time(), length(kShort));
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, oneShotsPlayOverTheClipAndEndOnTheirOwn) {
    auto& s = source(kLong);
    s.play();
    s.playOneShot(kShort);
    s.playOneShot(kShort, 0.5f);
    EXPECT_EQ(s.oneShotCount(), 2u);
    // The extra 0.06 s is three frames of 0.02 s, enough for a frame to notice the end. The long
    // clip must outlast this for the last check to hold.
    test::runSeconds(engine, length(kShort) + 0.06f);
    EXPECT_EQ(s.oneShotCount(), 0u);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, aMutedClipKeepsItsClockAndEnds) {
    auto& s = source(kShort, true);
    s.mute = true;
    EXPECT_TRUE(s.isPlaying());
    test::runSeconds(engine, length(kShort) + 0.06f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, aMissingClipIsReportedOnceAndNeverPlays) {
    auto& s = source("sounds/noSuchSound.wav");
    s.play();
    s.play();
    s.playOneShot("sounds/noSuchSound.wav");
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotCount(), 0u);
    // Three attempts through two methods leave one line, so the report is not repeated for each
    // call.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr("sounds/noSuchSound.wav"));
}

TEST_F(AudioSourceTest, disablingASourceSilencesIt) {
    auto& s = source(kLong, true);
    s.playOneShot(kShort);
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotCount(), 0u);
    s.setEnabled(true);  // playOnAwake starts it again
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSourceWithoutAudio, staysSilentAndASoundObjectGoesAtOnce) {
    testing_support::LogCapture log;
    eng::Engine engine{test::gameConfig()};
    // Held weakly, since the object is destroyed during the frame below and a plain pointer would
    // dangle.
    const eng::WeakObject sound(engine.instantiate("Sound/doorOpen"));
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->getComponent<eng::AudioSource>()->isPlaying());
    engine.frame(0.02f);
    EXPECT_FALSE(sound);
}

} // namespace
