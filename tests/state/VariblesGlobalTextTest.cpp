/*
 * Checks the game's text table of 63 entries, first as data and then as a loaded scene fills it.
 * TextTables supplies the English base and one table per language, and VariblesGlobalText::Fill
 * writes the chosen language into static strings that the tests read back. Entries a language
 * lacks are expected in English. The scene tests add a faked system locale and a chosen language,
 * which must both be in place before the scene loads.
 */
#include "state/VariblesGlobalText.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/StaticRegistry.h"
#include "platform/services/DesktopApplication.h"
#include "state/TextTables.h"
#include "state/VariblesGlobal.h"
#include "support/TestEngine.h"

namespace {

using Entries = std::array<std::string*, 63>;

class VariblesGlobalTextTest : public ::testing::Test {
protected:
    void SetUp() override { eng::StaticRegistry::instance().resetAll(); }
    void TearDown() override { eng::StaticRegistry::instance().resetAll(); }

    static std::string english(std::size_t entry) { return TextTables::english()[entry]; }
    // Follows the entry's pointer to the live string, so the result is whatever the last Fill or
    // reset left there.
    static std::string current(std::size_t entry) { return *VariblesGlobalText::Entries()[entry]; }
    /// Entry numbers as the table counts them: Text1 is 1, NO_translate1 62, NO_translate2 63.
    static std::size_t at(int number) { return static_cast<std::size_t>(number - 1); }
};

TEST_F(VariblesGlobalTextTest, TheEnglishTableHoldsTheTextsAsTheGameShowsThem) {
    // The comparison is exact, so spaces beside a line break count: text 12 has one before its
    // break and text 47 one after.
    EXPECT_EQ(english(at(1)), "No more bullets.");
    EXPECT_EQ(english(at(12)), "You need something sharp to break the safe. \nA screwdriver will do.");
    EXPECT_EQ(english(at(44)), "You need a hammer and nails ,\n to retair the ladder.");
    EXPECT_EQ(english(at(47)), "Village\n HOLLOWMERE");
    EXPECT_EQ(english(at(61)), "Turn on the radio.");
    EXPECT_EQ(english(at(63)), "Remember that all through history, \nthere have been tyrants and \nmurderers, and for "
                               "a time, they \nseem invincible.But in the end, \nthey always fall.Always.");
    for (std::size_t i = 0; i < 63; ++i) EXPECT_FALSE(english(i).empty()) << i;
}

TEST_F(VariblesGlobalTextTest, EachLanguageWritesExactlyItsEntriesAndKeepsTheLineBreaks) {
    // Both ends are included, so range(36, 42) gives seven numbers.
    auto range = [](int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::map<std::string, std::vector<int>> coverage{
        {"Russian", range(1, 63)},
        {"German", join(range(1, 56), {62, 63})},
        {"Turkish", join(range(1, 56), {62, 63})},
        {"Spanish", range(1, 56)},
        {"Japanese", join(join(range(1, 28), range(36, 42)), range(44, 56))},
    };
    for (const auto& [language, entries] : coverage) {
        SCOPED_TRACE(language);
        const TextTable* table = TextTables::forLanguage(language);
        ASSERT_NE(table, nullptr);
        for (int n = 1; n <= 63; ++n) {
            const bool covered = std::find(entries.begin(), entries.end(), n) != entries.end();
            const char* text = (*table)[at(n)];
            // A null pointer marks an entry the language lacks. The check works both ways: a
            // missing translation fails, and so does one that the coverage list does not name.
            ASSERT_EQ(text != nullptr, covered) << "entry " << n;
            if (!text) continue;
            const std::string base = english(at(n));
            // Only the number of breaks is compared, not their places. Counting bytes works for
            // UTF-8 text because no multi-byte character contains the byte of a line break.
            EXPECT_EQ(std::count(text, text + std::strlen(text), '\n'), std::count(base.begin(), base.end(), '\n'))
                << "entry " << n << ": " << text;
        }
    }
}

TEST_F(VariblesGlobalTextTest, GermanFillsTextsOneToFiftySixAndLeavesTheAchievementsEnglish) {
    VariblesGlobalText::Fill("German");
    EXPECT_EQ(VariblesGlobalText::Text24, "Empfindlichkeit");
    EXPECT_EQ(VariblesGlobalText::Text29, "GEWONNEN!");
    EXPECT_EQ(VariblesGlobalText::Text47, "Dorf\n HOLLOWMERE");
    for (int n = 1; n <= 56; ++n) {
        if (n == 25) continue;  // "START" is the same word in German
        EXPECT_NE(current(at(n)), english(at(n))) << "Text" << n;
    }
    // These five lie in the gap between the German ranges 1 to 56 and 62 to 63.
    for (int n = 57; n <= 61; ++n) EXPECT_EQ(current(at(n)), english(at(n))) << "Text" << n;
    EXPECT_EQ(VariblesGlobalText::Text58, "Escape by car.");
    EXPECT_NE(VariblesGlobalText::NO_translate1, english(at(62)));
}

TEST_F(VariblesGlobalTextTest, JapaneseKeepsTheEntriesItLacksInEnglish) {
    VariblesGlobalText::Fill("Japanese");
    // Entries 29, 31 and 43 fall in the Japanese gaps, while 24 and 47 below are covered.
    EXPECT_EQ(VariblesGlobalText::Text29, "WIN!");
    EXPECT_EQ(VariblesGlobalText::Text31, "MAIN MENU");
    EXPECT_EQ(VariblesGlobalText::Text43, "Game mode.");
    EXPECT_EQ(VariblesGlobalText::Text24, "感度");
    EXPECT_EQ(VariblesGlobalText::Text47, "村\nホロウメア");
}

TEST_F(VariblesGlobalTextTest, SpanishLeavesTheTwoQuotationsEnglish) {
    VariblesGlobalText::Fill("Spanish");
    EXPECT_EQ(VariblesGlobalText::Text39, "Dificíl");
    EXPECT_EQ(VariblesGlobalText::NO_translate1, english(at(62)));
    EXPECT_EQ(VariblesGlobalText::NO_translate2, english(at(63)));
}

TEST_F(VariblesGlobalTextTest, EnglishOrAnUnknownNameGivesTheEnglishTableAfterAnotherLanguage) {
    for (const char* name : {"English", "Unknown", "French", ""}) {
        SCOPED_TRACE(name);
        // Russian covers all 63 entries, so any entry the second Fill failed to put back would
        // still show Russian. It is filled again for each name, so no case relies on the one
        // before.
        VariblesGlobalText::Fill("Russian");
        EXPECT_EQ(VariblesGlobalText::Text58, "Сбежать на машине.");
        VariblesGlobalText::Fill(name);
        for (std::size_t i = 0; i < 63; ++i) EXPECT_EQ(current(i), english(i)) << i;
    }
}

class TextsInAScene : public VariblesGlobalTextTest {
protected:
    // Built with the fixture object, so it exists before SetUp resets the statics and is destroyed
    // after TearDown.
    eng::Engine engine{test::fixtureConfig("state")};

    void withSystemLocale(const std::string& lang) {
        engine.addService<eng::IApplication>(std::make_unique<eng::DesktopApplication>(
            eng::ApplicationInfo{"1", "id", "house-escape"}, "/tmp/unused", nullptr,
            [lang](const char* name) -> std::optional<std::string> {
                return std::string(name) == "LANG" ? std::optional<std::string>(lang) : std::nullopt;
            },
            [](const std::vector<std::string>&) { return false; }));
    }
    VariblesGlobalText* loadTexts() {
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. Callers
        // that use the pointer check it for null themselves.
        EXPECT_TRUE(engine.loadSceneNow("texts"));
        test::runFrames(engine, 1);
        auto* texts = engine.find("Texts");
        return texts ? texts->getComponent<VariblesGlobalText>() : nullptr;
    }
};

TEST_F(TextsInAScene, TheSystemLanguageFillsTheTableWhenNoneWasChosen) {
    withSystemLocale("de_DE.UTF-8");
    auto* texts = loadTexts();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->SelectLanguage, "German");
    EXPECT_EQ(VariblesGlobalText::Text25, "START");
    EXPECT_EQ(VariblesGlobalText::Text37, "Geist");
    // The German table has no entry 58, so the English text remains even after the language was
    // detected.
    EXPECT_EQ(VariblesGlobalText::Text58, "Escape by car.");
}

TEST_F(TextsInAScene, AChosenLanguageWinsOverTheSystemOneFromTheNextScene) {
    withSystemLocale("de_DE.UTF-8");
    // Set in the test body, after SetUp's reset and before the load. The German locale would give
    // "GEWONNEN!" for Text29, so "KAZANDIN!" shows which source won.
    VariblesGlobal::SelectLanguage = "Turkish";
    auto* texts = loadTexts();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->SelectLanguage, "Turkish");
    EXPECT_EQ(VariblesGlobalText::Text29, "KAZANDIN!");
}

TEST_F(TextsInAScene, WithoutAnApplicationTheTableIsEnglish) {
    loadTexts();
    EXPECT_EQ(VariblesGlobalText::Text25, "START");
    // Text25 is "START" in German as well, so this is the line that tells the two languages apart.
    EXPECT_EQ(VariblesGlobalText::Text29, "WIN!");
}

} // namespace
