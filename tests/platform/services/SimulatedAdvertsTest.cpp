/*
 * Drives the simulated adverts by calling advance directly, so no engine or real clock is
 * involved. Showing an advert hands over a callback, which then runs once: when the time is up,
 * when close is called, or at the skip point in Skip mode. For rewarded videos the callback also
 * says whether the reward was earned.
 */
#include "platform/services/SimulatedAdverts.h"

#include <gtest/gtest.h>

namespace {

using eng::IAdverts;
using eng::SimulatedAdverts;
using Mode = SimulatedAdverts::Mode;

// In seconds: the interstitial's length, the rewarded video's length, and the moment at which Skip
// mode closes a rewarded video.
const eng::AdvertDurations kDurations{3.0f, 5.0f, 2.0f};

void run(SimulatedAdverts& ads, float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 5.1 seconds gives 51 frames.
    const int frames = static_cast<int>(seconds * 10.0f + 0.5f);
    for (int i = 0; i < frames; ++i) ads.advance(0.1f);
}

TEST(SimulatedAdverts, ReadsItsModeFromTheSetting) {
    EXPECT_EQ(SimulatedAdverts::parseMode("ready"), Mode::Ready);
    EXPECT_EQ(SimulatedAdverts::parseMode("none"), Mode::None);
    EXPECT_EQ(SimulatedAdverts::parseMode("skip"), Mode::Skip);
    EXPECT_EQ(SimulatedAdverts::parseMode("Ready"), std::nullopt);
}

TEST(SimulatedAdverts, AnInterstitialShowsForItsTimeThenCallsBackOnce) {
    SimulatedAdverts ads(Mode::Ready, kDurations);
    ads.initialize();
    ASSERT_TRUE(ads.isInterstitialReady());
    int closed = 0;
    ASSERT_TRUE(ads.showInterstitial([&] { ++closed; }));
    EXPECT_TRUE(ads.isShowing());
    EXPECT_EQ(ads.showingKind(), IAdverts::Kind::Interstitial);
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_FALSE(ads.isRewardedReady());
    run(ads, 2.0f);
    // Twenty steps of 0.1f add up with a small rounding error, hence the tolerance. For the same
    // reason the runs that should finish an advert go one frame past its end.
    EXPECT_NEAR(ads.secondsLeft(), 1.0f, 1e-3f);
    EXPECT_EQ(closed, 0);
    run(ads, 1.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads.isShowing());
    run(ads, 5.0f);
    EXPECT_EQ(closed, 1);
}

TEST(SimulatedAdverts, ThePlayerCanCloseAnInterstitialEarly) {
    SimulatedAdverts ads(Mode::Ready, kDurations);
    int closed = 0;
    ads.showInterstitial([&] { ++closed; });
    ads.close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_TRUE(ads.isInterstitialReady());
}

TEST(SimulatedAdverts, ARewardedVideoEarnsTheRewardOnlyWhenItRunsToItsEnd) {
    SimulatedAdverts ads(Mode::Ready, kDurations);
    std::vector<bool> results;
    ads.showRewarded([&](bool earned) { results.push_back(earned); });
    EXPECT_EQ(ads.showingKind(), IAdverts::Kind::Rewarded);
    run(ads, 5.1f);
    ads.showRewarded([&](bool earned) { results.push_back(earned); });
    // Four of the five seconds have passed, so closing now must report false.
    run(ads, 4.0f);
    ads.close();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST(SimulatedAdverts, InSkipModeTheRewardedVideoClosesBeforeItsEndWithoutReward) {
    SimulatedAdverts ads(Mode::Skip, kDurations);
    ASSERT_TRUE(ads.isRewardedReady());
    std::vector<bool> results;
    ads.showRewarded([&](bool earned) { results.push_back(earned); });
    run(ads, 1.9f);
    EXPECT_TRUE(results.empty());
    run(ads, 0.2f);
    ads.showRewarded([&](bool earned) { results.push_back(earned); });
    // This single step passes both the skip at 2 seconds and the full length of 5, and the skip
    // has to win.
    ads.advance(10.0f);  // a long frame does not run past the skip
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

TEST(SimulatedAdverts, WithNoneNothingIsReadyAndShowingDoesNothing) {
    SimulatedAdverts ads(Mode::None, kDurations);
    ads.initialize();
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_FALSE(ads.isRewardedReady());
    bool called = false;
    EXPECT_FALSE(ads.showInterstitial([&] { called = true; }));
    EXPECT_FALSE(ads.showRewarded([&](bool) { called = true; }));
    run(ads, 10.0f);
    // Closing with nothing on show must not run a callback either.
    ads.close();
    EXPECT_FALSE(called);
    EXPECT_FALSE(ads.isShowing());
}

TEST(SimulatedAdverts, ACallbackMayShowTheNextAdvert) {
    SimulatedAdverts ads(Mode::Ready, kDurations);
    bool earned = false;
    // The inner show happens while advance is still finishing the interstitial. The finished
    // advert must therefore be cleared before its callback runs, or the new one would be refused
    // or wiped out.
    ads.showInterstitial([&] { ads.showRewarded([&](bool e) { earned = e; }); });
    run(ads, 3.1f);
    EXPECT_EQ(ads.showingKind(), IAdverts::Kind::Rewarded);
    run(ads, 5.1f);
    EXPECT_TRUE(earned);
}

} // namespace
