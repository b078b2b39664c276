// The mode screen's unlocking order and the chapter loader, played by taps.
#include "frontend/MenuScenario.h"
#include "platform/anim/LegacyAnimation.h"
#include "state/VariblesGlobal.h"

namespace test {
namespace {

// `open` and `choose` are called in turn on one engine and one data folder, so the preferences
// written by each choice decide what the next opening unlocks. The card names are not mode
// numbers: chapter1 sets GameMode 0, chapter2 sets 3 and chapter3 sets 1.
class ModeScreen : public MenuScenario {
protected:
    /// Opens the mode screen and lets it finish opening; returns the unlock clip that plays ("" for none).
    std::string open() {
        // The first call starts the program; later ones come back from the chapter screen with its
        // button, which keeps the run's state.
        if (!engine || scene() != "chapters") start("pregame");
        else tap("ButtonBack");
        if (scene() != "pregame") {
            ADD_FAILURE() << "the mode screen did not open";
            // Matches no clip name, so the caller's comparison fails as well.
            return "?";
        }
        // The unlock clip is looked for only after the opening has had time to end; sooner, it
        // might not be playing yet.
        run(0.85f);
        auto& modes = script<eng::LegacyAnimation>("Modes");
        for (const char* clip : {"Unlock chapter 2", "Unlock chapter 3"})
            if (modes.isPlaying(clip)) return clip;
        return "";
    }
    /// Chooses a mode and follows the screen's clips to the chapter screen.
    void choose(const std::string& card) {
        tap(card);
        // The choice plays a closing clip first, and the chapter screen comes only after it,
        // within the 2 s allowed.
        EXPECT_TRUE(script<eng::LegacyAnimation>("Modes").isPlaying("HideChapters"));
        EXPECT_TRUE(runUntil([&] { return scene() == "chapters"; }, 2.0f));
    }
};

TEST_F(ModeScreen, OpensGhostFirstThenUnlocksEasyThenClassicOneOpeningAtATime) {
    EXPECT_EQ(open(), "");
    // Opening the screen sets mode 1 before any card is chosen, and does so again on each return.
    EXPECT_EQ(VariblesGlobal::GameMode, 1);
    EXPECT_TRUE(shown("chapter2locked"));
    EXPECT_TRUE(shown("chapter3locked"));

    choose("chapter1");
    EXPECT_EQ(VariblesGlobal::GameMode, 0);
    EXPECT_EQ(preference("chapter1"), 1);
    EXPECT_EQ(open(), "Unlock chapter 2");
    // The lock is still shown while its unlock clip plays; it is gone at the following opening.
    EXPECT_TRUE(shown("chapter2locked"));
    EXPECT_EQ(VariblesGlobal::GameMode, 1);

    choose("chapter2");
    EXPECT_EQ(VariblesGlobal::GameMode, 3);
    EXPECT_EQ(open(), "Unlock chapter 3");
    EXPECT_FALSE(shown("chapter2locked"));
    EXPECT_TRUE(shown("chapter3locked"));

    choose("chapter3");
    EXPECT_EQ(VariblesGlobal::GameMode, 1);
    EXPECT_EQ(open(), "");
    EXPECT_FALSE(shown("chapter3locked"));
}

TEST_F(ModeScreen, ChoosingClassicFirstStillUnlocksEasyNext) {
    open();
    // The card still shows its lock on a fresh data folder, yet the tap is taken. It records only
    // its own preference, so chapter2 stays missing, read as -1.
    choose("chapter3");
    EXPECT_EQ(preference("chapter3"), 1);
    EXPECT_EQ(preference("chapter2"), -1);
    // Ghost has not been chosen: nothing unlocks yet.
    EXPECT_EQ(open(), "");
    choose("chapter1");
    EXPECT_EQ(open(), "Unlock chapter 2");
}

using ChapterLoader = MenuScenario;

TEST_F(ChapterLoader, WithoutAnAdvertShowsTheLoadingPanelAtOnceAndTheChapterASecondLater) {
    start("chapters", "none");
    // Taking the requests empties the log, so the later check sees only what the tap caused.
    requests();
    tap("ButtonChapter1");
    EXPECT_TRUE(shown("PanelLoad"));
    EXPECT_FALSE(asked(requests(), {{"request", "interstitial"}}));
    // Still on the chapter screen after 0.9 s and gone within 0.2 s more: the two steps hold the
    // delay to about a second. The tap itself has used three frames, 0.06 s.
    run(0.9f);
    EXPECT_EQ(scene(), "chapters");
    EXPECT_TRUE(runUntil([&] { return scene() == "game"; }, 0.2f));
}

TEST_F(ChapterLoader, WithAnAdvertWaitsForItToCloseThenLoadsASecondLater) {
    start("chapters", "ready");
    requests();
    tap("ButtonChapter2");
    EXPECT_TRUE(adverts().isShowing());
    EXPECT_FALSE(shown("PanelLoad"));
    EXPECT_TRUE(asked(requests(), {{"request", "interstitial"}, {"shown", true}}));
    // Longer than the one-second loading delay, which shows that the delay counts from the
    // advert's closing and not from the tap.
    run(1.5f);
    EXPECT_FALSE(shown("PanelLoad"));
    key("Escape");  // closes the advert
    EXPECT_FALSE(adverts().isShowing());
    EXPECT_TRUE(shown("PanelLoad"));
    run(0.9f);
    EXPECT_EQ(scene(), "chapters");
    EXPECT_TRUE(runUntil([&] { return scene() == "game2"; }, 0.2f));
}

TEST_F(ChapterLoader, TheThirdButtonLeadsToChapterThreeByTapAndByKeys) {
    start("chapters");
    tap("ButtonChapter3");
    EXPECT_TRUE(shown("PanelLoad"));
    EXPECT_TRUE(runUntil([&] { return scene() == "game3"; }, 1.2f));

    // A second run of the program on the same data folder, this time with keys only.
    start("chapters");
    // Two steps down lead from the first button to the third. `key` waits until each press has
    // been handled, so the selection has moved before the next one.
    key("Down");
    key("Down");
    key("Return");
    EXPECT_TRUE(runUntil([&] { return scene() == "game3"; }, 1.2f));
}

TEST_F(ChapterLoader, TheAnimatedMenusThirdCardLeadsToChapterThree) {
    start("MainMenu");
    // This pause and the one after the next tap give the menu's animations time to finish, since a
    // tap aims at where the widget is laid out at that moment.
    run(1.0f);
    tap("ButtonChapters");
    run(1.2f);
    ASSERT_TRUE(shown("ChapterCard3"));
    tap("ChapterCard3");
    EXPECT_TRUE(runUntil([&] { return scene() == "game3"; }, 1.5f));
}

} // namespace
} // namespace test
