/*
 * Instantiates sound templates on a headless engine and checks that each copy starts by itself,
 * plays its clip through and is then removed. The copies are watched through weak handles, because
 * the engine destroys them while frames run. A final sweep goes through the template folders on
 * disk, so a newly added template is covered without a change here.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "AudioTestEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace {

class SoundTemplate : public ::testing::Test {
protected:
    testing_support::LogCapture log;
    eng::Engine engine{test::gameConfig()};
    eng::AudioSystem& audio = eng::installAudio(engine);

    // A clip that fails to load gives 0, so callers fail on a comparison instead of following a
    // null pointer. The object must have an AudioSource.
    float clipLength(const eng::GameObject& sound) {
        auto clip = audio.clips().get(sound.getComponent<eng::AudioSource>()->clip);
        return clip ? clip->length() : 0.0f;
    }
};

TEST_F(SoundTemplate, aCopyPlaysOnceAndRemovesItselfWhenItsClipEnds) {
    eng::GameObject* sound = engine.instantiate("Sound/SoundPut");
    ASSERT_NE(sound, nullptr);
    const eng::WeakObject handle(sound);
    const float length = clipLength(*sound);
    ASSERT_GT(length, 0.1f);
    EXPECT_TRUE(sound->getComponent<eng::AudioSource>()->isPlaying());

    // Stops about three frames early. runSeconds can overshoot by up to one frame, which still
    // leaves some 0.04 s of the clip; the 0.1 s further down then carries it past the end.
    test::runSeconds(engine, length - 0.06f);
    ASSERT_TRUE(handle) << "removed before its clip ended";
    EXPECT_TRUE(handle->getComponent<eng::AudioSource>()->isPlaying());

    test::runSeconds(engine, 0.1f);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SoundTemplate, aCopyEndsOnRealTimeWhileTheGameIsPaused) {
    // Scaled time stands still from here, so only the real frame time can end the clip.
    engine.time().timeScale = 0.0f;
    const eng::WeakObject handle(engine.instantiate("sound/kickSound"));
    ASSERT_TRUE(handle);
    test::runSeconds(engine, clipLength(*handle.get()) + 0.06f);
    EXPECT_FALSE(handle);
}

TEST_F(SoundTemplate, everySoundTemplateNamesAClipThatLoads) {
    const auto root = std::filesystem::path(GAME_SOURCE_DIR) / "scenes" / "templates";
    // Without this count the test would pass on empty folders, having checked nothing.
    int checked = 0;
    for (const char* folder : {"Sound", "sound", "soundHuman"}) {
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            const std::string path = std::string(folder) + "/" + entry.path().stem().string();
            SCOPED_TRACE(path);
            eng::GameObject* sound = engine.instantiate(path);
            ASSERT_NE(sound, nullptr);
            auto* source = sound->getComponent<eng::AudioSource>();
            ASSERT_NE(source, nullptr);
            EXPECT_TRUE(source->isPlaying());
            EXPECT_GT(clipLength(*sound), 0.0f);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    // The message is built only on failure, when front() has a line to return.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

} // namespace
