/*
 * Lays out text with the real fonts and checks three stages: the layout's lines and positions, the
 * quads and atlas pages made from it, and the pixels those quads leave on a software canvas. Most
 * tests use one shared engine, since layouts do not depend on what was drawn before. The tests
 * that count atlas entries or fill pages build their own. Expected sizes come from comparing
 * layouts with each other, not from fixed font metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/ui/TextEngine.h"
#include "SampleTexts.h"
#include "SoftwareCanvas.h"

namespace {

using eng::ui::TextAnchor;
using eng::ui::TextEngine;
using eng::ui::TextLayout;
using eng::ui::TextSettings;

// Wrapping is on by default, but a box of width 0 sets no limit, so tests that want a single line
// pass a zero box.
TextSettings sized(int px, TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = true) {
    TextSettings s;
    s.pixelSize = px;
    s.alignment = anchor;
    s.wrap = wrap;
    return s;
}

float right(const TextLayout& l) { return l.topLeft.x + l.size.x; }

TEST(TextEngine, ShowsEverySampleLanguageWithoutMissingGlyphs) {
    auto& text = TextEngine::shared();
    for (const auto& sample : test::languageSamples()) {
        const TextLayout l = text.layout(sample.text, sized(24), {0.0f, 0.0f});
        EXPECT_EQ(l.missingGlyphs, 0) << sample.language;
        EXPECT_FALSE(l.glyphs.empty()) << sample.language;
        // Glyph 0 is the font's picture for a missing character, so finding it would contradict
        // the count of zero above.
        for (const auto& g : l.glyphs) EXPECT_NE(g.glyph, 0u) << sample.language;
    }
}

TEST(TextEngine, DrawsJapaneseWithTheJapaneseFaceOfTheCjkCollection) {
    auto& text = TextEngine::shared();
    const TextLayout l = text.layout("感度", sized(24), {0.0f, 0.0f});
    ASSERT_EQ(l.glyphs.size(), 2u);
    // Chinese and Japanese faces share these characters, so a wrong face would still show no
    // missing glyph. Only the family name tells them apart.
    EXPECT_STREQ(l.glyphs[0].font->face()->family_name, "Noto Sans CJK JP");
}

TEST(TextEngine, KeepsLatinInThePrimaryFontAndFallsBackOnlyForWhatItLacks) {
    auto& text = TextEngine::shared();
    const TextLayout l = text.layout("Village 村", sized(24), {0.0f, 0.0f});
    std::set<std::string> families;
    for (const auto& g : l.glyphs) families.insert(g.font->face()->family_name);
    // Comparing whole sets also fails when a third font slips in, for example for the space.
    EXPECT_EQ(families, (std::set<std::string>{"DejaVu Sans", "Noto Sans CJK JP"}));
}

TEST(TextEngine, PutsGlyphPixelsOnScreenForEveryLanguage) {
    auto& text = TextEngine::shared();
    for (const auto& sample : test::languageSamples()) {
        eng::ui::DrawList list;
        const TextLayout l = text.layout(sample.text, sized(28), {600.0f, 300.0f});
        text.appendQuads(list, l, {20.0f, 10.0f}, glm::vec4(1.0f));
        // The box of 600 x 300 at (20, 10) ends at (620, 310), so the canvas leaves a border on
        // every side where stray ink can be seen.
        test::SoftwareCanvas canvas(640, 320);
        canvas.draw(list);
        EXPECT_GT(canvas.litPixels(), 500) << sample.language;
        // Letters like "j" may reach a pixel or two left of the pen, never further.
        EXPECT_EQ(canvas.litPixels(0, 0, 16, 320), 0) << sample.language << ": ink left of the box";
    }
}

TEST(TextEngine, WrapsAtSpacesWithinTheBoxWidth) {
    auto& text = TextEngine::shared();
    const std::string sentence = "You need something sharp to break the safe.";
    const TextLayout oneLine = text.layout(sentence, sized(20), {0.0f, 0.0f});
    const TextLayout wrapped = text.layout(sentence, sized(20), {150.0f, 0.0f});
    EXPECT_EQ(oneLine.lines, 1);
    EXPECT_GE(wrapped.lines, 3);
    EXPECT_LE(wrapped.size.x, 150.0f);
    // Equal glyph counts show that breaking the text neither loses nor doubles a glyph.
    EXPECT_EQ(wrapped.glyphs.size(), oneLine.glyphs.size());

    // With wrapping off, the same narrow box must no longer break the line.
    const TextLayout unwrapped = text.layout(sentence, sized(20, TextAnchor::UpperLeft, false), {150.0f, 0.0f});
    EXPECT_EQ(unwrapped.lines, 1);
}

TEST(TextEngine, WrapsJapaneseBetweenCharactersButNotBeforeClosingMarks) {
    auto& text = TextEngine::shared();
    // Nine characters then a full stop: a box of about 9.5 characters must not leave "。" alone.
    const TextLayout l = text.layout("いろはにほへとちり。", sized(20), {195.0f, 0.0f});
    EXPECT_EQ(l.lines, 2);
    EXPECT_LE(l.size.x, 195.0f);
    // Glyphs on one line share the same baseline value, so exact comparison with the last glyph
    // finds the whole second line.
    const float secondBaseline = l.glyphs.back().origin.y;
    const auto onSecondLine = std::count_if(l.glyphs.begin(), l.glyphs.end(),
                                            [&](const auto& g) { return g.origin.y == secondBaseline; });
    // Ten characters of 20 pixels need 200, more than the 195 available. The ninth therefore moves
    // down with the full stop, which leaves eight above and two below.
    EXPECT_EQ(onSecondLine, 2);
}

TEST(TextEngine, CutsAWordLongerThanTheLine) {
    auto& text = TextEngine::shared();
    // With no space to break at, the word has to be split between letters to keep within the
    // width.
    const TextLayout l = text.layout("HOLLOWMEREHOLLOWMERE", sized(20), {100.0f, 0.0f});
    EXPECT_GE(l.lines, 2);
    EXPECT_LE(l.size.x, 100.0f);
}

TEST(TextEngine, StartsAParagraphAtEachLineBreakKeepingItsSpaces) {
    auto& text = TextEngine::shared();
    const TextLayout l = text.layout("Went\n fishing", sized(20), {0.0f, 0.0f});
    EXPECT_EQ(l.lines, 2);
    const TextLayout blank = text.layout("a\n\nb", sized(20), {0.0f, 0.0f});
    EXPECT_EQ(blank.lines, 3);
    // Half the height of the two-line text is one line. The empty paragraph takes a full line too:
    // if two lines were 48 high, three would be 72.
    EXPECT_FLOAT_EQ(blank.size.y, 3.0f * l.size.y / 2.0f);
}

TEST(TextEngine, AlignsTheBlockInItsBox) {
    auto& text = TextEngine::shared();
    const glm::vec2 box{400.0f, 200.0f};
    const TextLayout upperLeft = text.layout("START", sized(30, TextAnchor::UpperLeft), box);
    const TextLayout middle = text.layout("START", sized(30, TextAnchor::MiddleCenter), box);
    const TextLayout lowerRight = text.layout("START", sized(30, TextAnchor::LowerRight), box);

    EXPECT_EQ(upperLeft.topLeft, glm::vec2(0.0f));
    // The tolerance of one pixel leaves room for rounding the position. A block 100 wide would
    // start at x = 150 here and at x = 300 when aligned to the right.
    EXPECT_NEAR(middle.topLeft.x, (box.x - middle.size.x) / 2.0f, 1.0f);
    EXPECT_NEAR(middle.topLeft.y, (box.y - middle.size.y) / 2.0f, 1.0f);
    EXPECT_NEAR(right(lowerRight), box.x, 1.0f);
    EXPECT_NEAR(lowerRight.topLeft.y + lowerRight.size.y, box.y, 1.0f);
}

TEST(TextEngine, HangsTrailingSpacesOutsideTheAlignedWidth) {
    auto& text = TextEngine::shared();
    const TextLayout plain = text.layout("RATE IT!", sized(20, TextAnchor::UpperRight), {300.0f, 0.0f});
    const TextLayout spaced = text.layout("RATE IT!   ", sized(20, TextAnchor::UpperRight), {300.0f, 0.0f});
    // If the three trailing spaces counted towards the width, the right-aligned text would start
    // further left.
    EXPECT_FLOAT_EQ(plain.topLeft.x, spaced.topLeft.x);
}

TEST(TextEngine, RasterisesEachGlyphOncePerSize) {
    // A private engine starts with an empty atlas; in the shared one, glyphs from other tests
    // would spoil the counts.
    TextEngine text;
    eng::ui::DrawList list;
    text.appendQuads(list, text.layout("ooo", sized(18), {0.0f, 0.0f}), {0.0f, 0.0f}, glm::vec4(1.0f));
    EXPECT_EQ(text.atlas().glyphCount(), 1u);
    ASSERT_EQ(list.quads.size(), 3u);
    // The first and last "o" must point at the same place in the atlas, since three quads share
    // one picture.
    EXPECT_EQ(list.quads[0].uvMin, list.quads[2].uvMin);
    const auto version = text.atlas().pages().front()->version;

    text.appendQuads(list, text.layout("o", sized(36), {0.0f, 0.0f}), {0.0f, 0.0f}, glm::vec4(1.0f));
    EXPECT_EQ(text.atlas().glyphCount(), 2u);
    // A new size needs a new picture, and adding it to the same page must raise that page's
    // version.
    EXPECT_GT(text.atlas().pages().front()->version, version);
    EXPECT_GT(list.quads.back().max.y - list.quads.back().min.y, list.quads[0].max.y - list.quads[0].min.y);
}

TEST(TextEngine, OpensANewAtlasPageWhenOneIsFull) {
    TextEngine text;
    eng::ui::GlyphAtlas small(64);
    auto& font = *text.fonts().fallbackChain("en").front();
    // Requests 64 different glyph ids at one size, so no request can be answered by an earlier
    // picture and the small page has to overflow.
    for (std::uint32_t id = 36; id < 100; ++id) small.glyph(font, id, 20);
    EXPECT_GT(small.pages().size(), 1u);
}

TEST(TextEngine, RendersATextToABitmapOfItsLineBoxesForThreeDimensionalLabels) {
    auto& text = TextEngine::shared();
    const auto bitmap = text.renderToBitmap("Workbench", 32);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->channels, 1);
    // Nine letters on one line make a wide picture, which also rules out a square or padded
    // bitmap.
    EXPECT_GT(bitmap->width, bitmap->height * 3);
    EXPECT_TRUE(std::any_of(bitmap->pixels.begin(), bitmap->pixels.end(), [](auto p) { return p > 200; }));
    // Lower-case letters and capitals give pictures of one height: the line's.
    const auto low = text.renderToBitmap("owe", 32);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->height, bitmap->height);
    const auto twoLines = text.renderToBitmap("MY MOM\n AND DAD", 32);
    ASSERT_TRUE(twoLines);
    // The second line adds one more line height, with two pixels allowed for rounding.
    EXPECT_NEAR(twoLines->height, 2 * bitmap->height, 2);
    // Text made of spaces alone has no ink, and the result is then null instead of an empty
    // bitmap, so callers must check it.
    EXPECT_EQ(text.renderToBitmap("   ", 32), nullptr);
}

} // namespace
