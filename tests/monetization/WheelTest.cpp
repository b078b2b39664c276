/*
 * Plays the prize wheel menu through button clicks and simulated time, then checks labels, coins
 * and stored preferences. A test begins with open(), and a later open() in the same test stands
 * for another start of the menu that still finds what was stored before. A spin runs from a click
 * through spinEnds() to the claim button, and the tests read the amount from the pop-up, so no
 * expected value names a prize. Countdown labels are read only after a frame has run with the
 * wheel panel showing.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "monetization/ButtonTimer.h"
#include "monetization/DailyReward.h"
#include "monetization/Demo.h"
#include "monetization/MenuPieces.h"
#include "platform/services/DateText.h"
#include "platform/services/IAdverts.h"
#include "platform/services/IApplication.h"
#include "platform/ui/SpinWheel.h"

namespace {

/// The prize wheel of the main menu, told as a player meets it.
class Wheel : public test::MenuPieces {
protected:
    /// A start of the menu; the scripts in the wheel panel start once it shows.
    void open() {
        start({"UI/WheelMenu"});
        // The tests read labels straight after open(), so the started scripts need these frames to
        // write them.
        run(0.1f);
    }
    Demo& demo() { return *object("Demo").getComponent<Demo>(); }
    eng::ui::SpinWheel& wheel() { return *object("Wheel").getComponent<eng::ui::SpinWheel>(); }
    /// Lets the spin run out; true once the reward pop-up shows.
    bool spinEnds() { return runUntil([this] { return shown("PanelReward"); }, 12.0f); }
    // The pop-up puts a sign before the amount, so "+25" becomes "25" before it is read as a
    // number; std::stoi throws if no digits follow.
    int shownReward() { return std::stoi(text("RewardCoins").substr(1)); }
};

TEST_F(Wheel, the_first_start_shows_a_hundred_coins_opens_the_wheel_and_the_daily_spin_is_due) {
    open();
    EXPECT_EQ(text("Coins1"), "100");
    EXPECT_EQ(text("Coins2"), "100");
    EXPECT_TRUE(shown("PanelWheel"));
    // The fallback of 1 differs from the expected 0, so this passes only if the start really
    // stored a 0.
    EXPECT_EQ(prefs().getInt("SPIN", 1), 0);
    EXPECT_EQ(text("DailyRewardText"), "SPEEN FREE");
    EXPECT_TRUE(button("DailyReward").interactable);
    EXPECT_EQ(text("ButtonTimerText"), "SPIN FOR ADS ");

    open();  // the next start of the menu
    EXPECT_FALSE(shown("PanelWheel"));
    click("ButtonWheel");
    EXPECT_TRUE(shown("PanelWheel"));
    run(kDt);
    click("ButtonCloseWheel");
    EXPECT_FALSE(shown("PanelWheel"));
}

TEST_F(Wheel, a_paid_spin_with_exactly_fifty_coins_leaves_none_until_the_win_is_claimed) {
    open();
    // Exactly the price, the lowest balance that still buys a spin: 50 - 50 = 0.
    demo().MyCoins = 50;
    demo().updateCoins();
    click("ButtonSpinCoins");
    EXPECT_EQ(demo().MyCoins, 0);
    // The price is already gone from the stored balance at the click, before any frame of the spin
    // has run.
    EXPECT_EQ(prefs().getInt("MyCoINS"), 0);
    EXPECT_EQ(text("ButtonSpinCoinsText"), "Spinning");
    EXPECT_FALSE(button("ButtonSpinCoins").interactable);
    EXPECT_TRUE(shown("WheelMask"));
    // ASSERT ends the test if no pop-up shows in time, since the amount read next would mean
    // nothing.
    ASSERT_TRUE(spinEnds());
    const int won = shownReward();
    EXPECT_EQ(text("RewardCoins"), "+" + std::to_string(won));
    click("ButtonClaim");
    // The balance was 0 during the spin, so after the claim it is the win alone.
    EXPECT_EQ(demo().MyCoins, won);
    EXPECT_EQ(prefs().getInt("MyCoINS"), won);
    EXPECT_EQ(text("Coins1"), std::to_string(won));
    EXPECT_EQ(text("ButtonSpinCoinsText"), "SPIN FOR 50 DP");
    EXPECT_TRUE(button("ButtonSpinCoins").interactable);
    EXPECT_FALSE(shown("PanelReward"));
    EXPECT_FALSE(shown("PanelWheel"));

    open();
    EXPECT_EQ(text("Coins1"), std::to_string(won)) << "coins outlast the run";
}

TEST_F(Wheel, fewer_than_fifty_coins_buy_no_spin) {
    open();
    // One coin below the price.
    demo().MyCoins = 49;
    click("ButtonSpinCoins");
    EXPECT_EQ(demo().MyCoins, 49);
    EXPECT_FALSE(wheel().spinning());
}

TEST_F(Wheel, after_a_claimed_daily_spin_the_label_counts_down_a_day_and_a_moved_clock_makes_it_due) {
    open();
    click("DailyReward");
    EXPECT_EQ(text("DailyRewardText"), "Spinning");
    ASSERT_TRUE(spinEnds());
    EXPECT_EQ(text("DailyRewardText"), "Spinning") << "until the claim";
    click("ButtonClaim");
    run(kDt);
    // The day starts to run at the claim. One frame later slightly less than 24 h is left, which
    // shows as 23h 59m 59s in whole seconds.
    EXPECT_EQ(text("DailyRewardText"), "SPEEN FREE (23h 59m 59s) ");
    EXPECT_FALSE(button("DailyReward").interactable);
    const std::string stored = prefs().getString("LastRewardDate");
    EXPECT_TRUE(eng::DateText::parse(stored).has_value()) << stored;

    click("ButtonWheel");  // the claim closed the panel; its label counts while it shows
    engine->service<eng::IApplication>()->advanceClock(std::chrono::hours(23));
    run(kDt);
    // Just under 24 h less 23 h leaves a little under one hour, so the hours read 00. The first 16
    // characters end after "00h ", which keeps the minutes and seconds out of the comparison.
    EXPECT_EQ(text("DailyRewardText").substr(0, 16), "SPEEN FREE (00h ");
    // 23 h and 1 h together with the frames already run pass the full day.
    engine->service<eng::IApplication>()->advanceClock(std::chrono::hours(1));
    run(kDt);
    EXPECT_EQ(text("DailyRewardText"), "SPEEN FREE");
    EXPECT_TRUE(button("DailyReward").interactable);
}

TEST_F(Wheel, a_daily_spin_left_unclaimed_is_due_again_at_the_next_start) {
    open();
    click("DailyReward");
    ASSERT_TRUE(spinEnds());
    // No claim comes before this start, so the finished spin has not used up the day.
    open();
    EXPECT_EQ(text("DailyRewardText"), "SPEEN FREE");
    EXPECT_TRUE(button("DailyReward").interactable);
}

TEST_F(Wheel, a_stored_date_in_another_form_counts_as_never) {
    open();
    // The text is planted between two starts, so the second start is the one that has to cope with
    // it.
    prefs().setString("LastRewardDate", "12/30/2026 06:05:09");
    open();
    EXPECT_EQ(text("DailyRewardText"), "SPEEN FREE");
}

TEST_F(Wheel, a_video_spin_rests_its_button_thirty_seconds_after_the_claim) {
    open();
    click("ButtonTimer");
    EXPECT_EQ(engine->service<eng::IAdverts>()->showingKind(), eng::IAdverts::Kind::Rewarded);
    // The test does not close the video itself, so this wait covers the end of the video as well
    // as the spin.
    ASSERT_TRUE(spinEnds());
    click("ButtonClaim");
    click("ButtonWheel");  // the rest counts while the panel shows
    run(kDt);
    // One frame into the 30 s of rest, just under 30 s is left, shown as 29. After 29 s more, less
    // than one second is left: the label reads 00m 00s while the rest still lasts, and the next
    // second ends it.
    EXPECT_EQ(text("ButtonTimerText"), "SPIN FOR ADS (00m 29s)");
    EXPECT_FALSE(button("ButtonTimer").interactable);
    run(29.0f);
    EXPECT_EQ(text("ButtonTimerText"), "SPIN FOR ADS (00m 00s)");
    run(1.0f);
    EXPECT_EQ(text("ButtonTimerText"), "SPIN FOR ADS ");
    EXPECT_TRUE(button("ButtonTimer").interactable);
}

TEST_F(Wheel, a_video_closed_before_its_end_gives_no_spin) {
    open();
    click("ButtonTimer");
    engine->service<eng::IAdverts>()->close();
    // A spin granted by mistake would have a second to start before the check.
    run(1.0f);
    EXPECT_FALSE(wheel().spinning());
    EXPECT_EQ(text("ButtonTimerText"), "SPIN FOR ADS ");
}

TEST_F(Wheel, two_spins_each_pay_the_amount_of_their_own_spin) {
    open();
    const int before = demo().MyCoins;
    click("ButtonSpinCoins");
    ASSERT_TRUE(spinEnds());
    const int first = shownReward();
    click("ButtonClaim");
    click("ButtonWheel");
    run(kDt);
    click("DailyReward");
    ASSERT_TRUE(spinEnds());
    const int second = shownReward();
    click("ButtonClaim");
    // The pop-up is hidden after the claim, so the button is pressed directly on its component and
    // not through the click() helper.
    button("ButtonClaim").click();  // a second press pays nothing
    // The price is taken once, as the daily spin is free. With 100 coins, a price of 50 and wins
    // of 20 and 30, the balance ends at 100 - 50 + 20 + 30 = 100.
    EXPECT_EQ(demo().MyCoins, before - Demo::kSpinPrice + first + second);
}

} // namespace
