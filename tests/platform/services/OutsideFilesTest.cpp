// The save and the preferences as they may be found on disk: damaged, huge, nested, out of range.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/JsonRead.h"
#include "platform/core/StaticRegistry.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/FilePreferences.h"
#include "platform/services/JsonSaveStore.h"
#include "state/SaveLoadG.h"
#include "state/VariblesGlobal.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::ordered_json;
using testing_support::filesStartingWith;
using testing_support::LogCapture;
using testing_support::readText;
using testing_support::TempFolder;
using testing_support::writeText;

// Wraps the number 1 in the given count of arrays: nested(2) gives [[1]].
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + "1" + std::string(static_cast<std::size_t>(depth), ']');
}

// The generated members each end in a comma, so last must hold at least one member to keep the
// text valid JSON: manyKeys(2, last) gives key0, key1 and then last before the closing brace.
std::string manyKeys(int count, const std::string& last) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += "\"key" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    return text + last + "}";
}

// Gives each test its own folder, a log capture, and a save store over that folder. Members are
// initialised in the order they are declared, so folder has to stay first: both paths and the
// store are built from it, and it is destroyed after them.
class OutsideFiles : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture log;
    std::filesystem::path prefsFile = folder.path() / "preferences.json";
    eng::JsonSaveStore store{folder.path()};
    std::filesystem::path saveFile = folder.path() / "saves" / "save.txt.json";

    // Values such as VariblesGlobal::Level are static and outlive the fixture, so the registry is
    // reset on both sides of each test to keep one test's state from reaching the next.
    void SetUp() override { eng::StaticRegistry::instance().resetAll(); }
    void TearDown() override { eng::StaticRegistry::instance().resetAll(); }
};

TEST_F(OutsideFiles, DeeplyNestedPreferencesAreKeptAsideWithOneLineAndTheGameGoesOn) {
    const std::string damaged = R"({"Volume": )" + nested(70000) + R"(, "Sensitivity": 50})";
    writeText(prefsFile, damaged);
    {
        // The scope matters: no flush is called, so Volume reaches the disk as prefs is destroyed.
        // The checks after the scope then see both the untouched damaged text in the file set
        // aside and the new value in a fresh file.
        eng::FilePreferences prefs(prefsFile);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(prefsFile.string() + " is refused (nested deeper than 64 levels)"),
                  std::string::npos)
            << log.lines()[0];
        EXPECT_EQ(prefs.getFloat("Sensitivity", 50.0f), 50.0f);
        prefs.setFloat("Volume", 0.5f);
    }
    auto aside = filesStartingWith(folder.path(), "preferences.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), damaged);
    EXPECT_EQ(eng::FilePreferences(prefsFile).getFloat("Volume"), 0.5f);
}

TEST_F(OutsideFiles, PreferencesWithAHugeNumberAreKeptAsideNamingTheNumber) {
    // 1e400 is valid JSON syntax but exceeds the largest double, about 1.8e308, so the parser
    // itself reports the overflow and getFloat falls back to its default.
    writeText(prefsFile, R"({"Volume": 1e400})");
    eng::FilePreferences prefs(prefsFile);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("number overflow"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(prefs.getFloat("Volume", 1.0f), 1.0f);
}

TEST_F(OutsideFiles, PreferencesWithManyKeysLoadAndAreWrittenBackWhole) {
    writeText(prefsFile, manyKeys(100000, R"("Volume": 0.25)"));  // minutes before loads were linear
    {
        // Setting one key makes the store write the whole set again as it is destroyed, so the
        // second store below proves that the other keys were carried over.
        eng::FilePreferences prefs(prefsFile);
        EXPECT_EQ(prefs.getFloat("Volume"), 0.25f);
        EXPECT_EQ(prefs.getInt("key99999"), 99999);
        prefs.setInt("SPIN", 1);
    }
    eng::FilePreferences again(prefsFile);
    // The default of -1 tells a lost key0 apart from its stored value of 0.
    EXPECT_EQ(again.getInt("key0", -1), 0);
    EXPECT_EQ(again.getInt("SPIN"), 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(OutsideFiles, AFailedPreferencesFlushIsToldOnceAndTriedAgain) {
    // The parent of the preferences path is a regular file, so no folder can be made there and
    // each write fails.
    const auto blocked = folder.path() / "blocker" / "preferences.json";
    writeText(folder.path() / "blocker", "a file where the folder should be");
    {
        eng::FilePreferences prefs(blocked);
        prefs.setInt("SPIN", 1);
        prefs.flush();
        prefs.flush();
        EXPECT_EQ(prefs.getInt("SPIN"), 1);  // kept in memory
    }  // and once more as the store goes away
    // Three writes fail, two from flush and one from the destructor, yet a single line is logged.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("blocker"), std::string::npos) << log.lines()[0];

    // With the obstacle gone, a new store has to create the missing folder itself before it can
    // write.
    std::filesystem::remove(folder.path() / "blocker");
    {
        eng::FilePreferences prefs(blocked);
        prefs.setInt("SPIN", 2);
        prefs.flush();
    }
    EXPECT_EQ(eng::FilePreferences(blocked).getInt("SPIN"), 2);
}

TEST_F(OutsideFiles, ASaveWithADeeplyNestedExtraMemberIsKeptAsideAndRewrittenFromMemory) {
    // The known members are valid and come before the nested one, so a reader that applied values
    // as it went would pick up Level 1 before meeting the excess depth.
    const std::string damaged =
        R"({"Sensitivity": 0.9, "Level": 1, "Achievement1": 1, "Achievement2": 0, "Achievement3": 0,
            "Achievement4": 0, "Extra": )" + nested(5000) + "}";
    writeText(saveFile, damaged);
    // Memory holds 2 while the file holds 1, so the later checks can tell which of them a value
    // came from.
    VariblesGlobal::Level = 2;
    SaveLoadG::LoadOrCreate(store);
    EXPECT_EQ(VariblesGlobal::Level, 2);  // nothing read from the refused file
    SaveLoadG::SaveData(store);
    auto aside = filesStartingWith(saveFile.parent_path(), "save.txt.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), damaged);
    EXPECT_EQ(ordered_json::parse(readText(saveFile))["Level"], 2);
    EXPECT_EQ(log.lines().size(), 2u);  // the refused read, the file moved aside
}

TEST_F(OutsideFiles, SavedValuesOutsideTheirRangesLoadAsTheNearestBoundWithALineEach) {
    // Each case gives the file, the values expected after loading and the number of log lines, one
    // for each corrected value. The bounds seen here are 0.05 to 3 for Sensitivity, 0 to 3 for
    // Level and 0 to 1 for Achievement1. In the third case 0.01 becomes 0.05, 7 becomes 3 and 2
    // becomes 1, hence three lines; the last case is in range and logs nothing. 3.4e38 still fits
    // a float, so it tests the bound and not an overflow.
    struct Case {
        const char* file;
        float sensitivity;
        int level;
        int achievement1;
        std::size_t lines;
    } cases[] = {
        {R"({"Sensitivity": 3.4e38, "Level": 1, "Achievement1": 1, "Achievement2": 0, "Achievement3": 0, "Achievement4": 0})",
         3.0f, 1, 1, 1},
        {R"({"Sensitivity": -2, "Level": -5, "Achievement1": -1, "Achievement2": 0, "Achievement3": 0, "Achievement4": 0})",
         0.05f, 0, 0, 3},
        {R"({"Sensitivity": 0.01, "Level": 7, "Achievement1": 2, "Achievement2": 0, "Achievement3": 0, "Achievement4": 0})",
         0.05f, 3, 1, 3},
        {R"({"Sensitivity": 1.45, "Level": 2, "Achievement1": 1, "Achievement2": 1, "Achievement3": 1, "Achievement4": 1})",
         1.45f, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeText(saveFile, c.file);
        // Without this reset and the cleared log, values and lines of the previous case would
        // count towards this one.
        eng::StaticRegistry::instance().resetAll();
        log.clear();
        SaveLoadG::LoadData(store);
        EXPECT_EQ(VariblesGlobal::Sensitivity, c.sensitivity);
        EXPECT_EQ(VariblesGlobal::Level, c.level);
        EXPECT_EQ(VariblesGlobal::Achievement1, c.achievement1);
        EXPECT_EQ(log.lines().size(), c.lines);
        for (const auto& line : log.lines()) EXPECT_NE(line.find("save.txt"), std::string::npos) << line;
        // LoadData alone must have rewritten the file, as SaveData is not called here.
        EXPECT_EQ(ordered_json::parse(readText(saveFile))["Level"], c.level);  // written back in range
    }
}

TEST_F(OutsideFiles, ASaveWithManyKeysLoadsAndKeepsThemWhenWrittenBack) {
    writeText(saveFile, manyKeys(100000, R"("Sensitivity": 0.6, "Level": 1, "Achievement1": 1, "Achievement2": 0,
                                            "Achievement3": 0, "Achievement4": 0)"));
    SaveLoadG::LoadOrCreate(store);
    EXPECT_EQ(VariblesGlobal::Sensitivity, 0.6f);
    std::string error;
    // ordered_json searches its members one by one for a key, so a plain parse of this many keys
    // would take quadratic time.
    auto saved = eng::JsonRead::parseOrdered(readText(saveFile), "", error);
    ASSERT_TRUE(saved) << error;
    // The 100000 unknown keys plus the six members of the save.
    EXPECT_EQ(saved->size(), 100006u);
    EXPECT_EQ((*saved)["key99999"], 99999);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(OutsideFiles, StaleTemporaryFilesOfTheAtomicWriterAreRemovedAndNothingElse) {
    writeText(folder.path() / "preferences.json.tmp", "{\"half");
    writeText(folder.path() / "saves" / "save.txt.json.tmp", "");
    // Three decoys follow: a .tmp file whose name lacks the .json part, a finished file, and a
    // folder whose name matches but which is not a file.
    writeText(folder.path() / "notes.tmp", "kept");
    writeText(folder.path() / "preferences.json", "{}");
    std::filesystem::create_directories(folder.path() / "folder.json.tmp");
    // The count is 1 although saves holds another stale file, so a call covers just the folder it
    // is given and subfolders need their own.
    EXPECT_EQ(eng::AtomicFile::removeStale(folder.path()), 1);
    EXPECT_EQ(eng::AtomicFile::removeStale(folder.path() / "saves"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "preferences.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "saves" / "save.txt.json.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "notes.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "preferences.json"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "folder.json.tmp"));
    // A folder that does not exist counts as having nothing to remove and raises no error.
    EXPECT_EQ(eng::AtomicFile::removeStale(folder.path() / "absent"), 0);
}

} // namespace
