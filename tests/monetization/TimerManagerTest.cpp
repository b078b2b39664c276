/*
 * Plays the game clock of a chapter up to and past its end. The clock counts elapsed seconds
 * upwards and shows what is left; near the end it opens a panel that offers more time for a video.
 * From there the tests follow the ways out: the video watched, closed early or not ready, and the
 * offer running out. The fixture loads the chapter and skips its opening first, since the clock
 * stands still until then.
 */
#include "monetization/TimerManager.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/services/IAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/VariblesGlobal.h"
#include "support/ChapterScene.h"

namespace {

TEST(TimerClock, reads_whole_minutes_and_seconds_with_two_digits_each) {
    // A full hour stays in minutes as "60:00", and a time already overrun reads "00:00" with no
    // minus sign.
    const std::pair<int, const char*> cases[] = {{3600, "60:00"}, {3599, "59:59"}, {60, "01:00"}, {59, "00:59"},
                                                 {0, "00:00"},    {-3, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerManager::ClockText(seconds), text) << seconds;
}

/// Chapter one's game clock, in ghost mode.
class GameClock : public test::ChapterScene {
protected:
    // Points into the loaded chapter, so it is no longer valid once the chapter loads again.
    TimerManager* timer = nullptr;

    void SetUp() override {
        ChapterScene::SetUp();
        VariblesGlobal::GameMode = 0;
        ASSERT_TRUE(engine.loadSceneNow("game"));
        skipOpening(engine);  // the clock starts once the opening walk is over
        engine.frame(kDt);    // the hand starts the clock
        engine.frame(kDt);
        timer = &script<TimerManager>("TimerManager");
    }
    std::string label() const { return timer->remainingTime->text; }
    bool panel() { return object("PanelGameTime").activeSelf(); }
    eng::IAdverts& ads() { return *engine.service<eng::IAdverts>(); }
    /// Lets the clock run out: a second is left, then the frames until the panel opens.
    void runOut() {
        // The field holds the time gone by, so one second left of sixty minutes is 3599. The panel
        // opens at 3599.5, about half a second later and well within the limit.
        timer->countdownSeconds = timer->countdownMinutes * 60.0f - 1.0f;
        ASSERT_TRUE(runUntil([this] { return panel(); }, 1.0f));
    }
};

TEST_F(GameClock, starts_at_sixty_minutes_with_the_game_and_counts_down) {
    EXPECT_TRUE(timer->GameSatrted);
    EXPECT_TRUE(timer->remainingTime->enabled());
    EXPECT_EQ(label(), "60:00");
    run(1.0f);
    EXPECT_EQ(label(), "59:59");
    EXPECT_FALSE(panel());
}

TEST_F(GameClock, time_up_opens_the_offer_when_half_a_second_is_left_and_its_bar_runs_down) {
    runOut();
    EXPECT_EQ(label(), "00:00");
    EXPECT_GE(timer->countdownSeconds, 3599.5f);
    // The upper bound of one frame shows that the panel opens on the first frame to reach the
    // mark.
    EXPECT_LT(timer->countdownSeconds, 3599.5f + kDt);
    EXPECT_FLOAT_EQ(timer->fillImage->fillAmount, 1.0f);
    run(2.0f);
    // The offer lasts five seconds, so after two of them the bar stands at 3 / 5 = 0.6.
    EXPECT_NEAR(timer->fillImage->fillAmount, 0.6f, 0.01f);
    EXPECT_EQ(label(), "00:00") << "the clock waits while the offer stands";
}

TEST_F(GameClock, a_watched_video_gives_the_whole_time_back) {
    runOut();
    object("ButtonSaveMe").getComponent<eng::ui::Button>()->click();
    EXPECT_EQ(ads().showingKind(), eng::IAdverts::Kind::Rewarded);
    run(5.2f);
    EXPECT_FALSE(panel());
    // The elapsed time begins again from zero when the video closes. That happened shortly before
    // the 5.2 seconds were over, so only a fraction of a second has gone by.
    EXPECT_LT(timer->countdownSeconds, 0.3f);
    EXPECT_EQ(label(), "60:00");
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
}

TEST_F(GameClock, the_offer_without_a_video_ready_gives_the_panel_its_five_seconds_again) {
    runOut();
    run(3.0f);
    ASSERT_TRUE(ads().showInterstitial({}));  // a video on screen: no rewarded one is ready
    timer->SaveMe();
    engine.frame(kDt);
    EXPECT_TRUE(panel());
    // Three of the five seconds had passed. The call sets the remaining time back to 5, and the
    // bar to 5 / 5 = 1.
    EXPECT_NEAR(timer->RemainingTime, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(timer->fillImage->fillAmount, 1.0f);
}

TEST_F(GameClock, when_the_offer_runs_out_the_game_is_over_and_the_chapter_loads_afresh) {
    runOut();
    // The scene is called "game" before and after the load, so its name cannot show the change.
    // The weak reference turns empty when the old timer is destroyed.
    eng::WeakObject oldTimer(&timer->gameObject());
    // Just past the five seconds of the offer.
    run(5.04f);
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
    engine.frame(kDt);
    EXPECT_TRUE(object("CanvasBlood").activeInHierarchy()) << "the blood overlay shows";
    EXPECT_EQ(ads().showingKind(), eng::IAdverts::Kind::Interstitial);
    ASSERT_TRUE(runUntil([&] { return !oldTimer; }, 4.0f)) << "the chapter loads once the interstitial closes";
    run(0.1f);
    EXPECT_EQ(engine.scene().name(), "game");
    EXPECT_NE(engine.find("PromoStart"), nullptr) << "the new game opens with its walk";
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1) << "which holds the clock back";
    // The timer is looked up again, because the fixture's pointer belongs to the chapter that was
    // unloaded.
    EXPECT_EQ(script<TimerManager>("TimerManager").remainingTime->text, "60:00");
}

TEST_F(GameClock, a_video_closed_early_ends_the_game) {
    runOut();
    object("ButtonSaveMe").getComponent<eng::ui::Button>()->click();
    // Closing the video before its end earns no time, so the game ends just as it does when the
    // offer runs out.
    ads().close();
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
    EXPECT_EQ(ads().showingKind(), eng::IAdverts::Kind::Interstitial);
}

} // namespace
