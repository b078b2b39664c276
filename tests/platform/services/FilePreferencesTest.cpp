/*
 * Checks a store of ints, floats and strings kept in a JSON file. Set values are on disk after
 * flush() or once the store is destroyed, so the tests open a second store on the same path to see
 * what was saved. A file that cannot be parsed is moved aside rather than overwritten.
 */
#include "platform/services/FilePreferences.h"

#include <gtest/gtest.h>

#include "support/LocaleGuard.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using eng::FilePreferences;
using testing_support::filesStartingWith;
using testing_support::readText;
using testing_support::TempFolder;
using testing_support::writeText;

class FilePreferencesTest : public ::testing::Test {
protected:
    TempFolder folder;
    // The `data` folder does not exist at first, so the store has to create it when it writes.
    std::filesystem::path file = folder.path() / "data" / "preferences.json";
};

TEST_F(FilePreferencesTest, ValuesOfEachTypeOutlastTheStoreAndMissingKeysGiveTheDefault) {
    {
        FilePreferences prefs(file);
        EXPECT_FALSE(prefs.hasKey("MyCoINS"));
        EXPECT_EQ(prefs.getInt("MyCoINS", 100), 100);
        prefs.setInt("MyCoINS", 250);
        prefs.setFloat("Volume", 0.35f);
        prefs.setString("LastRewardDate", "2024-05-01 10:00:00");
    }  // written when the store goes away
    FilePreferences again(file);
    EXPECT_TRUE(again.hasKey("MyCoINS"));
    EXPECT_EQ(again.getInt("MyCoINS", 100), 250);
    // Compared exactly: a float must come back from its text with the same value.
    EXPECT_EQ(again.getFloat("Volume", 1.0f), 0.35f);
    EXPECT_EQ(again.getString("LastRewardDate"), "2024-05-01 10:00:00");
    EXPECT_EQ(again.getFloat("Sensitivity", 50.0f), 50.0f);
}

TEST_F(FilePreferencesTest, AKeyHoldingAnotherTypeGivesTheDefaultExceptAnIntReadAsFloat) {
    FilePreferences prefs(file);
    prefs.setString("SPIN", "one");
    prefs.setFloat("chapter1", 0.5f);
    prefs.setInt("Volume", 1);
    EXPECT_EQ(prefs.getInt("SPIN", 1), 1);
    // The stored 0.5 is not cut down to 0; the mismatch gives the default of 7.
    EXPECT_EQ(prefs.getInt("chapter1", 7), 7);
    EXPECT_EQ(prefs.getString("chapter1", "none"), "none");
    EXPECT_EQ(prefs.getFloat("Volume", 0.0f), 1.0f);
    prefs.setInt("SPIN", 0);  // a set replaces whatever type the key held
    EXPECT_EQ(prefs.getInt("SPIN", 1), 0);
}

TEST_F(FilePreferencesTest, FlushWritesTheFileNowWithPointsWhateverTheLocale) {
    testing_support::LocaleGuard german("de_DE.UTF-8");
    // Without the locale there is no decimal comma, and the test would prove nothing.
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    FilePreferences prefs(file);
    prefs.setFloat("Sensitivity", 50.5f);
    prefs.flush();
    EXPECT_NE(readText(file).find("50.5"), std::string::npos) << readText(file);
    // `prefs` is still alive here, so the value can only have reached the file through flush().
    EXPECT_EQ(FilePreferences(file).getFloat("Sensitivity"), 50.5f);
}

TEST_F(FilePreferencesTest, ADamagedFileIsKeptAsideWithOneLogLineAndTheStoreStartsEmpty) {
    const std::string damaged = "{\"MyCoINS\": 12, \"SPIN\"";
    writeText(file, damaged);
    testing_support::LogCapture log;
    {
        FilePreferences prefs(file);
        // Checked before any read: the damage is found and logged in the constructor.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(prefs.hasKey("MyCoINS"));
        prefs.setInt("SPIN", 0);
    }
    // The name goes on after `damaged-`, so the file is looked up by its prefix.
    auto aside = filesStartingWith(file.parent_path(), "preferences.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), damaged);
    EXPECT_EQ(FilePreferences(file).getInt("SPIN", 1), 0);
    // Still one line: the file written by the first store was read without complaint.
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
