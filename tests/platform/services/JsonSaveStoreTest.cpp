/*
 * Checks named saves stored as one JSON object per file. A writer starts from the keys already in
 * the file, gathers changes in memory and puts them on disk at commit(); a reader hands values
 * back as text. Both open calls return null for a refused name, but a missing or damaged file
 * stops only the reader, since a writer can begin an empty save.
 */
#include "platform/services/JsonSaveStore.h"

#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/NumberText.h"
#include "support/LocaleGuard.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using eng::JsonSaveStore;
using testing_support::filesStartingWith;
using testing_support::readText;
using testing_support::TempFolder;
using testing_support::writeText;

class JsonSaveStoreTest : public ::testing::Test {
protected:
    TempFolder data;
    // Built from the path of `data`, so it must be declared after it.
    JsonSaveStore store{data.path()};
    std::filesystem::path file = data.path() / "saves" / "save.txt.json";

    // The ordered type keeps the keys as they stand in the file; plain nlohmann::json sorts them
    // and would hide a wrong order.
    nlohmann::ordered_json fileObject() { return nlohmann::ordered_json::parse(readText(file)); }
};

TEST_F(JsonSaveStoreTest, TheFirstCommitMakesTheFolderAndOneObjectInWriteOrder) {
    EXPECT_FALSE(store.exists("save.txt"));
    EXPECT_EQ(store.openReader("save.txt"), nullptr);
    auto writer = store.openWriter("save.txt");
    ASSERT_NE(writer, nullptr);
    writer->writeFloat("Sensitivity", 0.4f);
    writer->writeInt("Level", 0);
    writer->writeInt("Achievement1", 0);
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));  // nothing on disk before the commit
    ASSERT_TRUE(writer->commit());
    EXPECT_TRUE(store.exists("save.txt"));
    // The keys keep the order of the write calls, not the alphabet, and 0.4f is written in its
    // short form.
    EXPECT_EQ(fileObject().dump(), R"({"Sensitivity":0.4,"Level":0,"Achievement1":0})");
}

TEST_F(JsonSaveStoreTest, AWriterKeepsTheKeysAlreadyInTheFileAndReplacesThoseItWrites) {
    writeText(file, R"({"Level": 1, "Theme": "dark", "Extra": {"a": [1, 2]}})");
    auto writer = store.openWriter("save.txt");
    writer->writeInt("Level", 2);
    // Writing a key again replaces its value and keeps its place: Level ends as 3 and still comes
    // first, while the untouched keys survive, nested ones included.
    writer->writeInt("Level", 3);
    ASSERT_TRUE(writer->commit());
    EXPECT_EQ(fileObject().dump(), R"({"Level":3,"Theme":"dark","Extra":{"a":[1,2]}})");
}

TEST_F(JsonSaveStoreTest, AReaderGivesValuesAsTextAndNothingForAnAbsentKey) {
    writeText(file, R"({"Sensitivity": 0.15, "Level": 2, "Name": "x", "Flag": true})");
    auto reader = store.openReader("save.txt");
    ASSERT_NE(reader, nullptr);
    // Values come back as text whatever their JSON type: a string without its quotes, a bool as a
    // word.
    EXPECT_EQ(reader->read("Sensitivity"), "0.15");
    EXPECT_EQ(reader->read("Level"), "2");
    EXPECT_EQ(reader->read("Name"), "x");
    EXPECT_EQ(reader->read("Flag"), "true");
    EXPECT_EQ(reader->read("Achievement1"), std::nullopt);
}

TEST_F(JsonSaveStoreTest, NumbersReadBackExactlyUnderADecimalCommaLocale) {
    testing_support::LocaleGuard german("de_DE.UTF-8");
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    // A fixed seed, so a failing value turns up again on the next run.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> anyFloat(-1000.0f, 1000.0f);
    std::vector<float> values{0.4f, 0.05f, 0.15f, 2.95f, 1e-7f, 123456.7f};
    for (int i = 0; i < 200; ++i) values.push_back(anyFloat(random));

    auto writer = store.openWriter("save.txt");
    for (std::size_t i = 0; i < values.size(); ++i) writer->writeFloat("f" + std::to_string(i), values[i]);
    writer->writeInt("Level", -123456);
    ASSERT_TRUE(writer->commit());
    // The comma searched for is the JSON separator after the first value. Had 0.4f been widened to
    // double, the text would go on as 0.4000000059604645 and not match.
    EXPECT_NE(readText(file).find("0.4,"), std::string::npos) << "no shortest 0.4 in the file";
    EXPECT_EQ(readText(file).find("0,4"), std::string::npos);

    auto reader = store.openReader("save.txt");
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto text = reader->read("f" + std::to_string(i));
        ASSERT_TRUE(text);
        // No tolerance: each of the 206 floats must survive the trip through text unchanged.
        EXPECT_EQ(eng::NumberText::toFloat(*text), values[i]) << *text;
    }
    EXPECT_EQ(reader->read("Level"), "-123456");
}

TEST_F(JsonSaveStoreTest, ADamagedFileIsLeftAloneByAReaderAndKeptAsideByAWriter) {
    // The second and fourth texts are valid JSON, but a save must be an object, so they count as
    // damaged too.
    for (const char* damaged : {"{\"Sensitivity\": 0.4, \"Lev", "[1, 2]", "nonsense", "\"text\""}) {
        SCOPED_TRACE(damaged);
        // A fresh folder each round keeps the files set aside from adding up, so the count of 1
        // below holds for every case.
        TempFolder own;
        JsonSaveStore local(own.path());
        const auto saveFile = own.path() / "saves" / "save.txt.json";
        writeText(saveFile, damaged);
        testing_support::LogCapture log;

        EXPECT_TRUE(local.exists("save.txt"));
        // The reader logs one line and leaves the bytes alone; opening the writer then logs the
        // second.
        EXPECT_EQ(local.openReader("save.txt"), nullptr);
        EXPECT_EQ(readText(saveFile), damaged);
        EXPECT_EQ(log.lines().size(), 1u);

        auto writer = local.openWriter("save.txt");
        ASSERT_NE(writer, nullptr);
        EXPECT_EQ(log.lines().size(), 2u);
        writer->writeInt("Level", 1);
        ASSERT_TRUE(writer->commit());
        // The damaged content is not merged in: the new save holds the written key alone, indented
        // by two spaces and ended by a newline.
        EXPECT_EQ(readText(saveFile), "{\n  \"Level\": 1\n}\n");
        auto aside = filesStartingWith(saveFile.parent_path(), "save.txt.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readText(aside[0]), damaged);
    }
}

TEST_F(JsonSaveStoreTest, AnEmptyFileIsAnEmptySaveNotADamagedOne) {
    // Blank text is not valid JSON, so it has to be accepted before parsing or it would be set
    // aside as damaged.
    writeText(file, "  \n");
    testing_support::LogCapture log;
    auto reader = store.openReader("save.txt");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->read("Level"), std::nullopt);
    auto writer = store.openWriter("save.txt");
    writer->writeInt("Level", 0);
    ASSERT_TRUE(writer->commit());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(filesStartingWith(file.parent_path(), "save.txt.json.damaged").empty());
}

TEST_F(JsonSaveStoreTest, RootsThatAreNotPlainFileNamesAreRefused) {
    testing_support::LogCapture log;
    // The name becomes part of a path, so separators and parent steps could lead out of the saves
    // folder.
    for (const char* root : {"", "..", "../escape", "a/b"}) {
        SCOPED_TRACE(root);
        EXPECT_FALSE(store.exists(root));
        EXPECT_EQ(store.openWriter(root), nullptr);
        EXPECT_EQ(store.openReader(root), nullptr);
    }
    // Four names with a refused writer and a refused reader each make 8 lines, which leaves none
    // for exists().
    EXPECT_EQ(log.lines().size(), 8u);
}

} // namespace
