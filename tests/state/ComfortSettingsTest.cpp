/*
 * Drives the comfort settings through a preferences file in a temporary folder and checks what is
 * stored, what is read back and what reaches the engine. A test changes values with step or writes
 * raw preferences, and restart then imitates a new run by flushing the file, replacing the
 * service, resetting the static state and refreshing. Since the settings are static, a value seen
 * after restart can have come only from the file or from a default.
 */
#include "state/ComfortSettings.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/ViewSettings.h"
#include "platform/core/VirtualInput.h"
#include "platform/services/FilePreferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

class ComfortSettingsTest : public ::testing::Test {
protected:
    testing_support::TempFolder data;
    eng::Engine engine{test::fixtureConfig("state")};
    // Members are built in the order of their declaration, so both services must stand below the
    // engine they are added to. They exist before SetUp runs the first Refresh.
    eng::VirtualInput& input = engine.addService<eng::VirtualInput>(std::make_unique<eng::VirtualInput>());
    eng::ViewSettings& view = engine.addService<eng::ViewSettings>(std::make_unique<eng::ViewSettings>());
    eng::IPreferences* prefs = nullptr;

    void SetUp() override { restart(); }
    void TearDown() override { eng::StaticRegistry::instance().resetAll(); }

    /// A new run: the preferences read again from their file, the settings from them.
    void restart() {
        // The flush must come before the service is replaced, because the new one reads the file,
        // and values still held by the old one would be missing. On the first call there is no old
        // service.
        if (prefs) prefs->flush();
        prefs = &engine.addService<eng::IPreferences>(
            std::make_unique<eng::FilePreferences>(data.path() / "preferences.json"));
        eng::StaticRegistry::instance().resetAll();
        ComfortSettings::Refresh(engine);
    }
    void step(const char* key, int times) {
        // The sign gives the direction and the size the count, so -3 makes three steps of -1, and
        // 0 makes none.
        for (int i = 0; i < std::abs(times); ++i) ComfortSettings::Step(engine, key, times > 0 ? 1 : -1);
    }
    static float current(const char* key) { return ComfortSettings::Current().Get(key); }
};

// The steps count from the default. FieldOfView starts at 60 and moves by 5, so three steps give
// 75, while nine would give 105 and stop at 90. FrameCap runs round 0, 30, 60, so three steps come
// back to 0 and one step back gives 60. The key also names the test, with the index added because
// some keys occur more than once.
struct StepCase {
    const char* key;
    int steps;
    float expected;
};

class EachSetting : public ComfortSettingsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EachSetting, IsStoredUnderItsKeyAndReadBackAfterARestart) {
    const StepCase& c = GetParam();
    step(c.key, c.steps);
    EXPECT_FLOAT_EQ(current(c.key), c.expected);
    // The fallback of -1 lies below each expected value, so a key that was never stored cannot
    // pass as a match.
    EXPECT_FLOAT_EQ(prefs->getFloat(c.key, -1.0f), c.expected);
    restart();
    EXPECT_FLOAT_EQ(current(c.key), c.expected);
}

// Steps stop at the range's ends; switches and choices turn round.
INSTANTIATE_TEST_SUITE_P(Steps, EachSetting,
                         ::testing::Values(StepCase{"Volume", -3, 0.7f}, StepCase{"EffectsVolume", -20, 0.0f},
                                           StepCase{"Captions", 1, 1.0f}, StepCase{"CaptionSize", 5, 2.0f},
                                           StepCase{"Sensitivity", 2, 60.0f}, StepCase{"SensitivityTouch", -30, 1.0f}, StepCase{"SensitivityTouch", -9, 5.0f},
                                           StepCase{"SensitivityGamepad", 3, 65.0f}, StepCase{"InvertLook", 3, 1.0f},
                                           StepCase{"FieldOfView", 3, 75.0f}, StepCase{"FieldOfView", 9, 90.0f},
                                           StepCase{"HeadBob", 1, 0.0f}, StepCase{"Brightness", 2, 1.5f},
                                           StepCase{"TextSize", 1, 1.0f}, StepCase{"FrameCap", 1, 30.0f},
                                           StepCase{"FrameCap", 2, 60.0f}, StepCase{"FrameCap", 3, 0.0f},
                                           StepCase{"FrameCap", -1, 60.0f}, StepCase{"Vibration", 2, 1.0f}),
                         [](const auto& info) { return std::string(info.param.key) + std::to_string(info.index); });

TEST_F(ComfortSettingsTest, AFileOfAnOlderVersionKeepsItsVolumeAndSensitivityAndGivesDefaultsForTheRest) {
    prefs->setFloat("Volume", 0.3f);
    prefs->setFloat("Sensitivity", 72.0f);
    // The two values reach the new run through the flush in restart; the other settings have no
    // key and take their defaults.
    restart();
    const ComfortSettings& s = ComfortSettings::Current();
    EXPECT_FLOAT_EQ(s.Volume, 0.3f);
    EXPECT_FLOAT_EQ(s.Sensitivity, 72.0f);
    EXPECT_EQ(s.Captions, 0.0f) << "captions are off by default";
    EXPECT_EQ(s.FieldOfView, 60.0f);
    EXPECT_EQ(s.HeadBob, 1.0f);
    EXPECT_EQ(s.FrameCap, 0.0f);
    EXPECT_EQ(s.Vibration, 1.0f);
    // Defaults are held in memory and not written back, so a later read still finds the key
    // absent.
    EXPECT_FALSE(prefs->hasKey("FieldOfView")) << "reading writes nothing that was fine";
}

TEST_F(ComfortSettingsTest, ValuesOutOfRangeAreTakenAtTheBoundWithALogLineAndStoredSo) {
    prefs->setFloat("FieldOfView", 200.0f);
    prefs->setFloat("Brightness", 0.2f);
    // 45 lies between two offered caps but is not moved to the nearer one. A choice from a list
    // falls back to 0, unlike TextSize, where 7 becomes the upper bound 2.
    prefs->setInt("FrameCap", 45);
    prefs->setInt("TextSize", 7);
    prefs->setString("Captions", "yes");
    prefs->setFloat("Volume", 0.5f);
    // Capturing starts after the values are set, so the lines counted below come from the restart
    // alone.
    testing_support::LogCapture log;
    restart();
    const ComfortSettings& s = ComfortSettings::Current();
    EXPECT_EQ(s.FieldOfView, 90.0f);
    EXPECT_EQ(s.Brightness, 1.0f);
    EXPECT_EQ(s.FrameCap, 0.0f) << "a cap that is not offered means none";
    EXPECT_EQ(s.TextSize, 2.0f);
    EXPECT_EQ(s.Captions, 0.0f);
    EXPECT_FLOAT_EQ(s.Volume, 0.5f);
    // One line for each of the five bad values; Volume is in range and adds none.
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.find("\"FieldOfView\" = 200") != std::string::npos; }),
              1);
    EXPECT_EQ(prefs->getFloat("FieldOfView"), 90.0f);
    log.clear();
    restart();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << "the bound was stored: " << log.lines().front();
}

TEST_F(ComfortSettingsTest, TheEngineTakesTheLookTuningTheFrameCapTheBrightnessAndTheTextSizeAtOnce) {
    step("Sensitivity", 10);         // 100: twice the mouse's turn
    step("SensitivityTouch", -5);    // 25: half a finger's
    step("SensitivityGamepad", 2);   // 60
    step("InvertLook", 1);
    step("FrameCap", 1);
    step("Brightness", 4);
    step("TextSize", 2);
    // The factor is the setting divided by 50, the default: 100 gives 2.0, 25 gives 0.5 and 60
    // gives 1.2.
    EXPECT_FLOAT_EQ(input.look.mouse, 2.0f);
    EXPECT_FLOAT_EQ(input.look.touch, 0.5f);
    EXPECT_FLOAT_EQ(input.look.gamepad, 1.2f);
    EXPECT_TRUE(input.look.invertY);
    EXPECT_EQ(engine.time().frameCap, 30);
    // Brightness starts at 1 and gains 0.25 a step, so four steps reach 2.
    EXPECT_FLOAT_EQ(view.brightness, 2.0f);
    // The stored TextSize is a position in a list, here 2, while the view receives the scale that
    // belongs to it.
    EXPECT_FLOAT_EQ(view.textScale, 1.3f);
}

} // namespace
