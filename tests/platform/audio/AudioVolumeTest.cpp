/*
 * Checks that stored volume preferences reach OpenAL as gains. The "Volume" key becomes the gain
 * of the listener, while "EffectsVolume" scales single sources and spares the menu's music and
 * clicks. The tests write a preference, run one frame so the audio system picks it up, then read
 * the gain back.
 */
#include <cstdlib>

#include <AL/al.h>
#include <gtest/gtest.h>

#include "AudioTestEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/services/FilePreferences.h"
#include "support/TempFolder.h"

namespace {

// The stored volumes, on OpenAL Soft's silent device: what the device is asked to play.
class AudioVolume : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. This has to come
        // before installAudio, which opens the device.
        setenv("ALSOFT_DRIVERS", "null", 0);
        prefs = &engine.addService<eng::IPreferences>(
            std::make_unique<eng::FilePreferences>(data.path() / "preferences.json"));
        audio = &eng::installAudio(engine);
        ASSERT_NE(audio->device(), nullptr);
    }
    testing_support::LogCapture log;
    // Declared before engine so that it is destroyed after it: the preferences service owned by
    // the engine keeps its file in this folder.
    testing_support::TempFolder data;
    eng::Engine engine{test::gameConfig(false)};
    eng::IPreferences* prefs = nullptr;
    eng::AudioSystem* audio = nullptr;

    float listenerGain() {
        // A gain is never negative, so -1 left in place tells that the query wrote nothing.
        ALfloat gain = -1.0f;
        alGetListenerf(AL_GAIN, &gain);
        return gain;
    }
};

TEST_F(AudioVolume, theStoredVolumeIsTheListenersGainAndChangesAtOnce) {
    engine.frame(0.02f);
    EXPECT_FLOAT_EQ(listenerGain(), 1.0f);  // no key: full loudness
    prefs->setFloat("Volume", 0.3f);
    engine.frame(0.02f);
    EXPECT_FLOAT_EQ(listenerGain(), 0.3f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.3f);
    prefs->setFloat("Volume", 7.0f);  // a slider never gives more than full
    engine.frame(0.02f);
    EXPECT_FLOAT_EQ(listenerGain(), 1.0f);
}

TEST_F(AudioVolume, theEffectsVolumeScalesTheWorldsSoundsAndLeavesMusicAndClicksAlone) {
    eng::GameObject* menu = engine.instantiate("UI/MenuSound");
    ASSERT_NE(menu, nullptr);
    auto* music = menu->findChild("MenuMusic")->getComponent<eng::AudioSource>();
    auto* clicks = menu->findChild("MenuEffects")->getComponent<eng::AudioSource>();
    clicks->setClip("sounds/click.wav");
    clicks->loop = true;
    clicks->play();
    auto* world = &engine.createObject("radio").addComponent<eng::AudioSource>();
    world->setClip("sounds/radioMusic.wav");
    world->loop = true;
    world->volume = 0.8f;
    world->play();
    engine.frame(0.02f);
    EXPECT_FLOAT_EQ(world->playedGain(), 0.8f);

    prefs->setFloat("EffectsVolume", 0.25f);
    engine.frame(0.02f);
    // The source's own 0.8 times the effects volume 0.25 gives 0.2. Were the menu sources scaled
    // too, the music would drop from 0.5 to 0.125.
    EXPECT_FLOAT_EQ(world->playedGain(), 0.2f);
    EXPECT_FLOAT_EQ(music->playedGain(), 0.5f);  // the template's own level
    EXPECT_FLOAT_EQ(clicks->playedGain(), 1.0f);
    EXPECT_FLOAT_EQ(listenerGain(), 1.0f);
}

} // namespace
