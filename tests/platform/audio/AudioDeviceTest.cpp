/*
 * Checks audio in a windowed engine: opening the device, playing on without one, and placing the
 * OpenAL listener. The tests install audio on the fixture's engine, run frames and look at the
 * captured log, at whether a sound's object still exists, or at the listener values OpenAL
 * reports. Exactly one log line about sound is expected per run, with or without a device.
 */
#include <cstdlib>

#include <AL/al.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioTestEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Windowed runs open a device; the tests use OpenAL Soft's silent backend so that they run
// the same on machines with and without sound hardware.
class WindowedAudio : public ::testing::Test {
protected:
    // The last argument 0 keeps a driver that the caller has already chosen. The fixture's members
    // exist before SetUp runs, so this is in time only because the tests call installAudio later,
    // in their bodies.
    void SetUp() override { setenv("ALSOFT_DRIVERS", "null", 0); }
    // Declared before engine, so it already records while the engine is built and is still there
    // when the engine is destroyed.
    testing_support::LogCapture log;
    eng::Engine engine{test::gameConfig(false)};

    void expectOneShotEnds(const char* resourcePath, float length) {
        // A weak handle turns false once the object is destroyed, which lets the end of the sound
        // be checked without touching a dead object.
        const eng::WeakObject sound(engine.instantiate(resourcePath));
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->getComponent<eng::AudioSource>()->isPlaying());
        // The extra 0.06 s gives the engine a few frames to notice the end of the clip and remove
        // the object.
        test::runSeconds(engine, length + 0.06f);
        EXPECT_FALSE(sound);
    }
};

TEST_F(WindowedAudio, playsOnTheDeviceAndSaysSoInOneLine) {
    eng::AudioSystem& audio = eng::installAudio(engine);
    ASSERT_NE(audio.device(), nullptr);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("sound on")));
    expectOneShotEnds("Sound/SoundDoor2", audio.clips().get("sounds/SoundDoor2.wav")->length());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(WindowedAudio, withoutADeviceSaysSoOnceAndPlaysOnSilently) {
    // A device name that cannot be opened puts the engine in the state of a machine without sound
    // hardware.
    eng::AudioSystem& audio = eng::installAudio(engine, "no such device");
    EXPECT_EQ(audio.device(), nullptr);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("without sound")));
    // Without a device the sounds must still end after their clip's length, or their objects would
    // stay in the scene.
    expectOneShotEnds("Sound/safeclick", audio.clips().get("sounds/safeclick.wav")->length());
    expectOneShotEnds("sound/deadman", audio.clips().get("sounds/deadman.wav")->length());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(WindowedAudio, theListenerStandsWhereTheDrawingCameraIs) {
    eng::AudioSystem& audio = eng::installAudio(engine);
    ASSERT_NE(audio.device(), nullptr);
    eng::GameObject& player = engine.createObject("CameraFPS");
    player.addComponent<eng::Camera>();
    eng::GameObject& catchCamera = engine.createObject("CameraGrandPA");
    // The greater depth makes this the camera that counts as drawing, ahead of the player's.
    catchCamera.addComponent<eng::Camera>().depth = 1.0f;
    catchCamera.transform().localPosition = {1.0f, 2.0f, 3.0f};
    catchCamera.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
    // The listener is moved during a frame, so one has to run before OpenAL is asked.
    engine.frame(0.02f);

    // OpenAL is right-handed: our z is mirrored.
    ALfloat p[3], o[6];
    alGetListenerfv(AL_POSITION, p);
    alGetListenerfv(AL_ORIENTATION, o);
    EXPECT_FLOAT_EQ(p[0], 1.0f);
    EXPECT_FLOAT_EQ(p[1], 2.0f);
    EXPECT_FLOAT_EQ(p[2], -3.0f);
    // OpenAL returns the orientation as two vectors: o[0] to o[2] point forward and o[3] to o[5]
    // point up. Facing +x therefore gives o[0] = 1, and an upright camera gives o[4] = 1.
    EXPECT_NEAR(o[0], 1.0f, 1e-5f);
    EXPECT_NEAR(o[2], 0.0f, 1e-5f);
    EXPECT_NEAR(o[4], 1.0f, 1e-5f);

    catchCamera.setActive(false);  // the player's view draws again
    engine.frame(0.02f);
    alGetListenerfv(AL_POSITION, p);
    // The player's camera was never moved, so the listener returns to the origin.
    EXPECT_FLOAT_EQ(p[0], 0.0f);
    EXPECT_FLOAT_EQ(p[2], 0.0f);
}

} // namespace
