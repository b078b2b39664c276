/*
 * Places sound sources around a camera that serves as the ears, lets the engine run, and reads the
 * resulting lines from the caption board. Captions are off by default, so a test that expects
 * lines sets the preference first. Changes to preferences, volume or position are checked only
 * after a further run, because that is when the engine acts on them. The tests share steps, the
 * grandpa's audio source, which grandpaWalksAbove fills in and which they then move or silence.
 */
#include "player/SoundCaptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/app/StateDump.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/CanvasSystem.h"
#include "state/VariblesGlobal.h"
#include "support/ChapterScene.h"
#include "support/LogCapture.h"

using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace {

// The player's ears on the ground floor (feet at 0), looking along +z; the pursuers' figure
// as the chapters copy it, which the pursuer makes heard while it walks.
class SoundCaptionsTest : public test::ChapterScene {
protected:
    eng::IPreferences* prefs = nullptr;
    eng::AudioSource* steps = nullptr;

    void SetUp() override {
        test::ChapterScene::SetUp();
        prefs = engine.service<eng::IPreferences>();
        ASSERT_NE(prefs, nullptr);
        // The ears sit 1.8 m up, so a figure placed at 3.4 m is 1.6 m above them, enough for its
        // caption to say "above".
        eng::GameObject& ears = engine.createObject("CameraFPS");
        ears.addComponent<eng::Camera>();
        ears.transform().localPosition = {0.0f, 1.8f, 0.0f};
        engine.createObject("SoundCaptions").addComponent<SoundCaptions>();
    }

    // The grandpa walking on the floor above (3.4 m up), `behind` metres behind the player.
    void grandpaWalksAbove(float behind) {
        // The ears look along +z, so a negative z puts him behind them. The quaternion takes w
        // first, which makes this the identity rotation.
        eng::GameObject* grandpa = engine.instantiate("Base/GrandPA", {0.4f, 3.4f, -behind}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(grandpa, nullptr);
        // His catch camera stays off until he catches someone, as the pursuer keeps it.
        for (const auto& child : grandpa->children())
            if (child->getComponent<eng::Camera>()) child->setActive(false);
        steps = grandpa->getComponent<eng::AudioSource>();
        ASSERT_NE(steps, nullptr);
        steps->volume = 1.0f;
    }

    std::vector<std::string> shown() {
        std::vector<std::string> texts;
        for (const auto& line : engine.subsystem<eng::ui::CanvasSystem>()->captions().lines()) texts.push_back(line.text);
        return texts;
    }
};

TEST_F(SoundCaptionsTest, aPursuersStepsBehindAndAboveAreCaptionedWithThatDirectionAndInTheDump) {
    prefs->setInt("Captions", 1);
    grandpaWalksAbove(6.0f);
    run(0.1f);
    EXPECT_THAT(shown(), ElementsAre("[Footsteps above, behind you]"));
    const auto record = eng::makeDumpRecord(engine, "steps", 0.1f, {});
    EXPECT_EQ(record["captions"], nlohmann::json::array({"[Footsteps above, behind you]"}));

    // Farther off the line fades; past the steps' reach it goes.
    const float near = engine.subsystem<eng::ui::CanvasSystem>()->captions().lines()[0].closeness;
    steps->transform().localPosition.z = -20.0f;
    run(0.1f);
    ASSERT_THAT(shown(), SizeIs(1));
    EXPECT_LT(engine.subsystem<eng::ui::CanvasSystem>()->captions().lines()[0].closeness, near);
    steps->transform().localPosition.z = -40.0f;
    // Leaves the line more than two seconds to go, where the fading above was checked after 0.1 s:
    // a line can outlast the sound that raised it.
    run(2.2f);
    EXPECT_TRUE(shown().empty());
}

TEST_F(SoundCaptionsTest, withCaptionsOffNothingShowsAndTurningThemOffTakesTheLinesAway) {
    grandpaWalksAbove(6.0f);
    run(0.2f);  // off by default
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(eng::makeDumpRecord(engine, "off", 0.2f, {})["captions"], nlohmann::json::array());

    prefs->setInt("Captions", 1);
    run(0.06f);
    EXPECT_THAT(shown(), SizeIs(1));
    prefs->setInt("Captions", 0);
    run(0.02f);
    EXPECT_TRUE(shown().empty());
}

TEST_F(SoundCaptionsTest, theCaptionIsInTheChosenLanguage) {
    prefs->setInt("Captions", 1);
    grandpaWalksAbove(6.0f);
    const std::pair<const char*, const char*> cases[] = {
        {"German", "[Schritte oben, hinter dir]"}, {"Japanese", "[足音、上、背後]"}, {"English", "[Footsteps above, behind you]"}};
    // The steps keep sounding while the language changes, so a line already on the board has to be
    // reworded, not just new ones.
    for (const auto& [language, line] : cases) {
        VariblesGlobal::SelectLanguage = language;
        run(0.06f);
        EXPECT_THAT(shown(), ElementsAre(line)) << language;
    }
}

TEST_F(SoundCaptionsTest, atMostThreeLinesShowAndTheNewestSoundsKeepTheirs) {
    prefs->setInt("Captions", 1);
    grandpaWalksAbove(6.0f);
    run(0.06f);
    engine.instantiate("Sound/doorOpen");
    run(0.1f);
    engine.instantiate("soundHuman/SoundGrannyLaught1");
    run(0.1f);
    ASSERT_THAT(shown(), SizeIs(3));
    steps->volume = 0.0f;  // he stops: his line is the one heard longest ago
    run(0.1f);
    // This is the fourth sound, so one line must give way, and it is the silenced steps rather
    // than the door or the laugh. At x -8 the dog is to the left of ears that look along +z.
    engine.instantiate("sound/soundDogVoice", {-8.0f, 1.0f, 1.0f}, glm::quat(1, 0, 0, 0));
    run(0.06f);
    EXPECT_THAT(shown(), ElementsAre("[Door creaks]", "[Granny cackles]", "[Dog barks, far left]"));
}

TEST_F(SoundCaptionsTest, soundsShowWhateverTheVolumeButNotWhenTheyAreSilentThemselves) {
    prefs->setInt("Captions", 1);
    // Captions must follow the volume of the source itself and not the player's settings, so that
    // they still help someone who plays with the sound turned down.
    prefs->setFloat("Volume", 0.0f);
    prefs->setFloat("EffectsVolume", 0.0f);
    grandpaWalksAbove(6.0f);
    run(0.06f);
    EXPECT_THAT(shown(), ElementsAre(StartsWith("[Footsteps")));
    steps->volume = 0.0f;  // a pursuer standing still
    run(2.1f);
    EXPECT_TRUE(shown().empty());
}

TEST_F(SoundCaptionsTest, aCaptionKeyWithoutTextIsSaidOnceInTheLogAndTheRestGoOn) {
    // The capture opens before anything else happens, so the count of one below also rules out log
    // lines from setting up the scene.
    testing_support::LogCapture log;
    prefs->setInt("Captions", 1);
    grandpaWalksAbove(6.0f);
    auto& odd = engine.createObject("odd").addComponent<eng::AudioSource>();
    odd.caption = "NoSuchCaption";
    odd.setClip("sounds/radioMusic.wav");
    // Looping keeps the source playing, so the missing key comes up again and again while just one
    // log line is allowed.
    odd.loop = true;
    odd.play();
    run(0.2f);
    EXPECT_THAT(shown(), ElementsAre("[Footsteps above, behind you]"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], ::testing::HasSubstr("NoSuchCaption"));
}

TEST_F(SoundCaptionsTest, theSizeFollowsThePreferenceAtOnce) {
    prefs->setInt("Captions", 1);
    const eng::ui::CaptionBoard& board = engine.subsystem<eng::ui::CanvasSystem>()->captions();
    run(0.02f);
    EXPECT_EQ(board.size(), 1);
    prefs->setInt("CaptionSize", 2);
    run(0.02f);
    EXPECT_EQ(board.size(), 2);
    // The same preference is now written as a float; it has to be honoured just as the integer
    // was.
    prefs->setFloat("CaptionSize", 0.0f);
    run(0.02f);
    EXPECT_EQ(board.size(), 0);
}

} // namespace

namespace {

// Kept apart from SoundCaptionsTest so that its SetUp does not run: there are no hand-made ears
// and no added SoundCaptions component here, and the captions must come from the loaded chapter
// itself.
class ChapterCaptions : public test::ChapterScene {};

TEST_F(ChapterCaptions, theChaptersInterfaceCaptionsThePursuersStepsOnceTheyAreOn) {
    engine.service<eng::IPreferences>()->setInt("Captions", 1);
    load("game");
    const eng::ui::CaptionBoard& board = engine.subsystem<eng::ui::CanvasSystem>()->captions();
    EXPECT_TRUE(runUntil(
        [&] {
            for (const auto& line : board.lines())
                if (line.id == "Footsteps") return line.text.starts_with("[Footsteps");
            return false;
        },
        10.0f));
}

} // namespace
