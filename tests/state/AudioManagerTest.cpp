/*
 * Loads the "menu" scene into a real engine and checks what the manager does to the two audio
 * sources it drives, music and effects. The fixture installs audio before the load and runs one
 * frame before it looks anything up, so each test begins with the manager already awake. The
 * manager is reached both by pointer and through the static Instance.
 */
#include "state/AudioManager.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("state")};
    AudioManager* manager = nullptr;
    eng::AudioSource* music = nullptr;
    eng::AudioSource* effects = nullptr;
    eng::GameObject* on = nullptr;

    void SetUp() override {
        eng::installAudio(engine);
        ASSERT_TRUE(engine.loadSceneNow("menu"));
        test::runFrames(engine, 1);
        manager = engine.find("SoundManager")->getComponent<AudioManager>();
        music = engine.find("Music")->getComponent<eng::AudioSource>();
        effects = engine.find("Effects")->getComponent<eng::AudioSource>();
        // Found by the search that also sees inactive objects and kept as a pointer, because the
        // switch deactivates it while the test still reads it.
        on = engine.scene().findIncludingInactive("On");
    }
};

TEST_F(AudioManagerTest, TheFirstManagerAwakeIsTheInstanceUntilItGoesAway) {
    EXPECT_EQ(AudioManager::Instance, manager);
    engine.destroy(manager->gameObject());
    // Instance is read after a further frame, so the test does not require it to be cleared inside
    // destroy itself.
    test::runFrames(engine, 1);
    EXPECT_EQ(AudioManager::Instance, nullptr);
}

TEST_F(AudioManagerTest, TheMusicPlaysAtStartAndTheSwitchMutesItAndBringsItBack) {
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->mute);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(manager->IsMusicOn);

    auto* musicSwitch = engine.find("ActiveMusic")->getComponent<eng::ui::Button>();
    ASSERT_TRUE(musicSwitch->click());
    EXPECT_TRUE(music->mute);
    EXPECT_FALSE(on->activeSelf());

    ASSERT_TRUE(musicSwitch->click());
    EXPECT_FALSE(music->mute);
    EXPECT_TRUE(on->activeSelf());
}

TEST_F(AudioManagerTest, AnEffectReplacesWhatTheEffectSourcePlayed) {
    manager->PlayeOpenSound();
    EXPECT_EQ(effects->clip, "sounds/windowOpen.wav");
    AudioManager::Instance->PlaySFXClicke();
    EXPECT_EQ(effects->clip, "sounds/click.wav");
    EXPECT_TRUE(effects->isPlaying());
    manager->PlayMusic("sounds/sting.wav");
    EXPECT_EQ(music->clip, "sounds/sting.wav");
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, AManagerWithoutSourcesDoesNothing) {
    auto* late = engine.find("LateSoundManager")->getComponent<AudioManager>();
    late->PlaySFXClicke();
    late->activemUSIC();
    // The late manager must not fall back to the source that the first manager uses.
    EXPECT_EQ(effects->clip, "");
}

} // namespace
