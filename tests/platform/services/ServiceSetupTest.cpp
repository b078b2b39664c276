/*
 * Checks what installServices sets up on an engine: services found by their interface type,
 * working on the data folder and advert mode that the config carries. Each test makes a temporary
 * folder before its engine, and that order must stay, because the engine still writes the
 * preferences into the folder while it is being destroyed.
 */
#include "platform/services/ServiceSetup.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/services/IAdverts.h"
#include "platform/services/IApplication.h"
#include "platform/services/IPreferences.h"
#include "platform/services/ISaveStore.h"
#include "platform/services/RequestLog.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

eng::EngineConfig configWith(const std::filesystem::path& dataDir, const std::string& adsMode) {
    eng::EngineConfig config;
    config.dataDir = dataDir;
    config.adsMode = adsMode;
    config.seed = 1;
    return config;
}

TEST(ServiceSetup, InstallsEveryServiceOnTheGivenDataFolder) {
    testing_support::TempFolder data;
    {
        eng::Engine engine(configWith(data.path(), "ready"));
        eng::installServices(engine);
        auto* app = engine.service<eng::IApplication>();
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->dataFolder(), data.path());
        ASSERT_NE(engine.service<eng::ISaveStore>(), nullptr);
        ASSERT_NE(engine.service<eng::IAdverts>(), nullptr);
        auto* prefs = engine.service<eng::IPreferences>();
        ASSERT_NE(prefs, nullptr);
        prefs->setInt("SPIN", 0);
        // A headless run notes the quit instead of ending.
        app->quit();
        EXPECT_FALSE(engine.quitRequested());
        ASSERT_NE(engine.service<eng::RequestLog>(), nullptr);
        EXPECT_EQ(engine.service<eng::RequestLog>()->take(), nlohmann::json::parse(R"([{"request": "quit"}])"));
    }  // the preferences are written when the engine goes away
    EXPECT_TRUE(std::filesystem::exists(data.path() / "preferences.json"));
}

TEST(ServiceSetup, RemovesTheTemporaryFilesThatAKilledWriteLeftBeforeTheStoresRead) {
    testing_support::TempFolder data;
    testing_support::writeText(data.path() / "preferences.json", R"({"SPIN": 3})");
    // The leftover holds a different value and lacks its closing brace, as a write cut short
    // would. Reading 3 at the end shows that the finished file was used and the leftover was
    // dropped, not promoted.
    testing_support::writeText(data.path() / "preferences.json.tmp", R"({"SPIN": 4)");
    testing_support::writeText(data.path() / "saves" / "save.txt.json.tmp", "");
    eng::Engine engine(configWith(data.path(), "ready"));
    eng::installServices(engine);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "preferences.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "saves" / "save.txt.json.tmp"));
    EXPECT_EQ(engine.service<eng::IPreferences>()->getInt("SPIN"), 3);
}

TEST(ServiceSetup, AdvertsPlayThroughOnRealTimeWhileTheGameIsPaused) {
    testing_support::TempFolder data;
    testing_support::LogCapture log;
    eng::Engine engine(configWith(data.path(), "skip"));
    eng::installServices(engine);
    auto& ads = *engine.service<eng::IAdverts>();
    // Game time now stands still, so the advert can finish only if it is advanced by the unscaled
    // frame time.
    engine.time().timeScale = 0.0f;
    // An empty optional does not compare equal to false, so the last check fails if the callback
    // never ran, and not just if it reported a reward.
    std::optional<bool> earned;
    ASSERT_TRUE(ads.showRewarded([&](bool e) { earned = e; }));
    // Thirty frames of 0.1 give the advert up to 3 seconds; the loop stops early once the callback
    // has answered.
    for (int i = 0; i < 30 && !earned; ++i) engine.frame(0.1f);
    EXPECT_EQ(earned, false);
}

TEST(ServiceSetup, AnUnknownAdvertsModeIsLoggedAndVideosAreReady) {
    testing_support::TempFolder data;
    testing_support::LogCapture log;
    eng::Engine engine(configWith(data.path(), "sometimes"));
    eng::installServices(engine);
    // An unrecognised mode falls back to ready videos instead of leaving the game without adverts,
    // at the price of one log line.
    EXPECT_TRUE(engine.service<eng::IAdverts>()->isRewardedReady());
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
