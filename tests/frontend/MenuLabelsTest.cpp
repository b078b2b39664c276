/*
 * Checks the menu's label table: every listed id has text in English and five other languages, an
 * unlisted language gets the English text, and an unknown id gets an empty string.
 */
#include <gtest/gtest.h>

#include "frontend/MenuLabels.h"

namespace {

TEST(MenuLabels, EveryLabelTheScenesNameHasAllSixLanguagesAndOthersFallBackToEnglish) {
    for (const char* id : {"Chapters", "Achievements", "Language", "Characters", "Privacy", "Back", "Yes", "No", "Extras",
                           "Skip", "Loading", "PressToStart", "ChooseMode", "ChooseChapter", "Chapter1", "Chapter2",
                           "Chapter3", "Music", "Volume", "Grandpa", "Granny", "Dog", "Random", "PrivacyQuestion",
                           "PrivacyRefused", "Intro1", "Intro2", "Intro3"}) {
        SCOPED_TRACE(id);
        // A missing id ends the whole test here, and the trace above names it; an empty
        // translation only records a failure and the loop goes on.
        ASSERT_TRUE(MenuLabels::Has(id));
        const std::string english = MenuLabels::Get(id, "English");
        EXPECT_FALSE(english.empty());
        for (const char* language : {"Russian", "German", "Turkish", "Spanish", "Japanese"})
            EXPECT_FALSE(MenuLabels::Get(id, language).empty()) << language;
        EXPECT_EQ(MenuLabels::Get(id, "Unknown"), english);
    }
    EXPECT_EQ(MenuLabels::Get("Back", "Japanese"), "戻る");
    EXPECT_FALSE(MenuLabels::Has("Text25"));
    EXPECT_EQ(MenuLabels::Get("NoSuchLabel", "German"), "");
}

} // namespace
