/*
 * Loads the main menu scene against a preferences file in a temporary folder and checks how the
 * two sliders and the stored values follow each other. The preferences service is added in SetUp
 * and the scene is loaded by each test, which leaves room to store values first. No frames are
 * run, so the effects must be in place when loadSceneNow or setValue returns.
 */
#include "state/MainMenu.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/services/FilePreferences.h"
#include "platform/ui/Slider.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    testing_support::TempFolder data;
    eng::Engine engine{test::fixtureConfig("state")};
    eng::IPreferences* prefs = nullptr;

    void SetUp() override {
        prefs = &engine.addService<eng::IPreferences>(
            std::make_unique<eng::FilePreferences>(data.path() / "preferences.json"));
    }
    eng::ui::Slider& slider(const char* name) { return *engine.find(name)->getComponent<eng::ui::Slider>(); }
};

TEST_F(MainMenuTest, WithoutStoredPositionsTheSlidersTakeAndStoreTheirDefaults) {
    ASSERT_TRUE(engine.loadSceneNow("mainmenu"));
    // The fallback of -1 tells a stored default from a missing key.
    EXPECT_EQ(prefs->getFloat("Sensitivity", -1.0f), 50.0f);
    EXPECT_EQ(prefs->getFloat("Volume", -1.0f), 1.0f);
    EXPECT_EQ(slider("sensitivitySlider").value(), 50.0f);
    EXPECT_EQ(slider("volumeSlider").value(), 1.0f);
}

// Moving one slider stores both positions. While the sliders are being restored, setting the first
// must not write the second's scene position over the stored 0.3.
TEST_F(MainMenuTest, StoredPositionsComeBackWithoutOverwritingEachOther) {
    prefs->setFloat("Sensitivity", 72.0f);
    prefs->setFloat("Volume", 0.3f);
    ASSERT_TRUE(engine.loadSceneNow("mainmenu"));
    EXPECT_EQ(slider("sensitivitySlider").value(), 72.0f);
    EXPECT_EQ(slider("volumeSlider").value(), 0.3f);
    EXPECT_EQ(prefs->getFloat("Volume"), 0.3f);
}

TEST_F(MainMenuTest, MovingASliderStoresBothPositions) {
    ASSERT_TRUE(engine.loadSceneNow("mainmenu"));
    slider("volumeSlider").setValue(0.25f);
    EXPECT_EQ(prefs->getFloat("Volume"), 0.25f);
    slider("sensitivitySlider").setValue(64.0f);
    EXPECT_EQ(prefs->getFloat("Sensitivity"), 64.0f);
    EXPECT_EQ(prefs->getFloat("Volume"), 0.25f);
}

TEST_F(MainMenuTest, OpeningTheMenuLetsTimeRunAgainAfterAPause) {
    engine.time().timeScale = 0.0f;
    ASSERT_TRUE(engine.loadSceneNow("mainmenu"));
    EXPECT_EQ(engine.time().timeScale, 1.0f);
}

} // namespace
