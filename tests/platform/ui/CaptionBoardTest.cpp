/*
 * Drives a caption board by hand: show() adds or refreshes a line under a key, step() lets time
 * pass, and lines() or draw() gives the result to check. Time moves only through step(), so the
 * ages in these tests are exact sums of the steps between calls. Two show() calls with no step
 * between them count as one frame. The drawing test also needs the shared text engine and looks
 * only at the bounds of the quads.
 */
#include "platform/ui/CaptionBoard.h"

#include <glm/common.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/TextEngine.h"

using ::testing::ElementsAre;
using eng::ui::CaptionBoard;

namespace {

std::vector<std::string> texts(const CaptionBoard& board) {
    std::vector<std::string> out;
    for (const auto& line : board.lines()) out.push_back(line.text);
    return out;
}

TEST(CaptionBoard, aRepeatedCaptionIsMergedInItsPlaceWithItsNewText) {
    CaptionBoard board;
    board.show("Footsteps", "[Footsteps, left]", 1.0f);
    board.step(0.5f);
    board.show("DogBarks", "[Dog barks]", 1.0f);
    board.step(0.5f);
    board.show("Footsteps", "[Footsteps, behind you]", 0.5f);
    EXPECT_THAT(texts(board), ElementsAre("[Footsteps, behind you]", "[Dog barks]"));
    // The repeat resets the age from 1.0 to 0 and takes the lower closeness, because steps have
    // passed since the line was worded.
    EXPECT_EQ(board.lines()[0].age, 0.0f);
    EXPECT_EQ(board.lines()[0].closeness, 0.5f);
}

TEST(CaptionBoard, showsAtMostThreeLinesAndANewOnePushesOutTheOneShownLongestAgo) {
    CaptionBoard board;
    board.show("A", "[A]", 1.0f);
    board.step(0.1f);
    board.show("B", "[B]", 1.0f);
    board.step(0.1f);
    board.show("C", "[C]", 1.0f);
    board.step(0.1f);
    board.show("A", "[A]", 1.0f);  // heard again: now B is the oldest
    board.step(0.1f);
    board.show("D", "[D]", 1.0f);
    // Last shown times are B 0.1, C 0.2, A 0.3 and D 0.4, so B goes. A keeps its first place, as a
    // refresh does not reorder lines.
    EXPECT_THAT(texts(board), ElementsAre("[A]", "[C]", "[D]"));
}

TEST(CaptionBoard, aLineLastsTwoSecondsAfterItWasLastShown) {
    CaptionBoard board;
    board.show("Footsteps", "[Footsteps]", 1.0f);
    for (int i = 0; i < 3; ++i) {  // a sound that goes on keeps its line
        board.step(1.5f);
        board.show("Footsteps", "[Footsteps]", 1.0f);
    }
    // The loop covers 4.5 seconds, but the last show() restarted the count: 1.9 is within the two
    // seconds, 2.1 is past them.
    board.step(1.9f);
    EXPECT_EQ(board.lines().size(), 1u);
    board.step(0.2f);
    EXPECT_TRUE(board.lines().empty());
}

TEST(CaptionBoard, ofTwoSoundsOfOneCaptionInOneFrameTheNearerWordsTheLine) {
    CaptionBoard board;
    board.show("Footsteps", "[Footsteps, left]", 0.9f);
    board.show("Footsteps", "[Footsteps above]", 0.2f);
    // Closeness 0.9 beats 0.2 within one frame, so the later call does not reword the line.
    EXPECT_THAT(texts(board), ElementsAre("[Footsteps, left]"));
    board.step(0.02f);
    board.show("Footsteps", "[Footsteps above]", 0.2f);  // next frame: only the far one is heard
    EXPECT_THAT(texts(board), ElementsAre("[Footsteps above]"));
}

TEST(CaptionBoard, drawsItsLinesCentredAtTheLowerMiddleWithEveryJapaneseGlyph) {
    CaptionBoard board;
    board.show("Footsteps", "[足音、上、背後]", 1.0f);
    board.show("DogBarks", "[Dog barks, far left]", 0.0f);
    eng::ui::TextEngine& text = eng::ui::TextEngine::shared();
    eng::ui::TextSettings settings;
    settings.pixelSize = 27;
    EXPECT_EQ(text.layout(board.lines()[0].text, settings, {0.0f, 0.0f}).missingGlyphs, 0);

    const glm::vec2 screen(720.0f, 1280.0f);  // a phone held upright
    eng::ui::DrawList list;
    board.draw(list, text, screen);
    ASSERT_GT(list.quads.size(), 10u);
    // The bounds start inverted, min at the far corner and max at zero, so the first quad sets
    // both.
    glm::vec2 min(screen), max(0.0f);
    for (const auto& q : list.quads) {
        min = glm::min(min, q.min);
        max = glm::max(max, q.max);
    }
    EXPECT_NEAR((min.x + max.x) * 0.5f, screen.x * 0.5f, screen.x * 0.05f);
    EXPECT_GT(min.y, screen.y * 0.6f);
    EXPECT_LT(max.y, screen.y * 0.9f);
    EXPECT_GT(min.x, 0.0f);
    EXPECT_LT(max.x, screen.x);

    // A long line at the largest size still fits the narrow screen.
    board.setSize(2);
    board.show("StunGun", "[Chisporrotea la pistola eléctrica arriba, muy a la izquierda]", 1.0f);
    eng::ui::DrawList fitted;
    board.draw(fitted, text, screen);
    for (const auto& q : fitted.quads) {
        EXPECT_GE(q.min.x, 0.0f);
        EXPECT_LE(q.max.x, screen.x);
    }
    // Shows the first two captions again, so the first quads of both lists come from the same text
    // and differ by the size setting.
    board.clear();
    board.show("Footsteps", "[足音、上、背後]", 1.0f);
    board.show("DogBarks", "[Dog barks, far left]", 0.0f);

    // Larger steps make larger lines.
    board.setSize(2);
    eng::ui::DrawList large;
    board.draw(large, text, screen);
    EXPECT_GT(large.quads.front().max.y - large.quads.front().min.y,
              list.quads.front().max.y - list.quads.front().min.y);
}

} // namespace
