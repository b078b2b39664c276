/*
 * Saves and loads the static game values through a JSON store in a temporary folder and compares
 * both the values and the file. Resetting the static registry stands for a new program start, so a
 * value found after a reset and a load must come from the file. The tests cover first start,
 * partial, out-of-range and damaged saves, members the game does not know, a comma locale, and the
 * order of load and save inside a scene.
 */
#include "state/SaveLoadG.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticRegistry.h"
#include "platform/services/JsonSaveStore.h"
#include "state/VariblesGlobal.h"
#include "support/LocaleGuard.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::ordered_json;
using testing_support::filesStartingWith;
using testing_support::readText;
using testing_support::writeText;

/// Writes the save at its start, as the loading screen does.
class SaveWriterProbe : public eng::Component {
public:
    void start() override { SaveLoadG::SaveData(); }
};

class SaveLoadGTest : public ::testing::Test {
protected:
    testing_support::TempFolder data;
    eng::JsonSaveStore store{data.path()};
    // The store puts its files in "saves" and adds ".json" to the name it is given, hence the
    // double ending.
    std::filesystem::path file = data.path() / "saves" / "save.txt.json";

    void SetUp() override { eng::StaticRegistry::instance().resetAll(); }
    void TearDown() override { eng::StaticRegistry::instance().resetAll(); }

    // ordered_json keeps the members in file order, so comparing dumps also checks their order.
    ordered_json saved() { return ordered_json::parse(readText(file)); }
};

TEST_F(SaveLoadGTest, TheFirstStartWritesTheProgramStartValues) {
    SaveLoadG::LoadOrCreate(store);
    // 0.4 has to be written in its short form; a float widened to double would appear as
    // 0.4000000059604645 and fail the comparison.
    EXPECT_EQ(saved().dump(),
              R"({"Sensitivity":0.4,"Level":0,"Achievement1":0,"Achievement2":0,"Achievement3":0,"Achievement4":0})");
}

TEST_F(SaveLoadGTest, ALoadReadsTheSixValuesAndWritesThemBack) {
    writeText(file, R"({"Achievement4": 1, "Sensitivity": 1.25, "Level": 2, "Achievement1": 1,
                       "Achievement2": 0, "Achievement3": 1})");
    SaveLoadG::LoadOrCreate(store);
    EXPECT_EQ(VariblesGlobal::Sensitivity, 1.25f);
    EXPECT_EQ(VariblesGlobal::Level, 2);
    EXPECT_EQ(VariblesGlobal::Achievement1, 1);
    EXPECT_EQ(VariblesGlobal::Achievement3, 1);
    EXPECT_EQ(VariblesGlobal::Achievement4, 1);
    // The rewrite keeps the order found in the file, with Achievement4 still in front, although
    // the values are read in the game's own order.
    EXPECT_EQ(saved().dump(),
              R"({"Achievement4":1,"Sensitivity":1.25,"Level":2,"Achievement1":1,"Achievement2":0,"Achievement3":1})");
}

TEST_F(SaveLoadGTest, ALoadStopsAtTheFirstMissingOrBadValueKeepsWhatItReadAndDoesNotRewrite) {
    // Values are read in the order Sensitivity, Level, Achievement1 to 4. In the first case Level
    // is missing, so 0.8 is kept and Level stays 0. In the third Achievement3 is missing, so Level
    // and Achievement2 have already become 1. In the last the very first value is bad, and the
    // start value 0.4 remains.
    const struct {
        const char* file;
        float sensitivity;
        int level;
        int achievement2;
    } cases[] = {
        {R"({"Sensitivity": 0.8, "Achievement1": 1})", 0.8f, 0, 0},
        {R"({"Sensitivity": 0.8, "Level": "two", "Achievement1": 1})", 0.8f, 0, 0},
        {R"({"Sensitivity": 0.8, "Level": 1, "Achievement1": 1, "Achievement2": 1})", 0.8f, 1, 1},
        {R"({"Sensitivity": "0,8", "Level": 1})", 0.4f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Without the reset, the 0.8 of one case would still be there in the next.
        eng::StaticRegistry::instance().resetAll();
        writeText(file, c.file);
        SaveLoadG::LoadOrCreate(store);
        EXPECT_EQ(VariblesGlobal::Sensitivity, c.sensitivity);
        EXPECT_EQ(VariblesGlobal::Level, c.level);
        EXPECT_EQ(VariblesGlobal::Achievement2, c.achievement2);
        EXPECT_EQ(VariblesGlobal::Achievement3, 0);
        // Compared as raw text, so even a rewrite that changed nothing but the spacing would show.
        EXPECT_EQ(readText(file), c.file);
    }
}

TEST_F(SaveLoadGTest, ALevelUpToTheThirdChapterIsKeptAndOneOutsideIsTakenAsTheNearestBoundWithALogLine) {
    const struct {
        int stored;
        int loaded;
    } cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 3}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::StaticRegistry::instance().resetAll();
        writeText(file, R"({"Sensitivity": 0.4, "Level": )" + std::to_string(c.stored) +
                            R"(, "Achievement1": 1, "Achievement2": 0, "Achievement3": 0, "Achievement4": 0})");
        testing_support::LogCapture log;
        SaveLoadG::LoadOrCreate(store);
        EXPECT_EQ(VariblesGlobal::Level, c.loaded);
        EXPECT_EQ(VariblesGlobal::Achievement1, 1) << "the values after it are read too";
        // The corrected level goes back to the file: a stored 4 is saved as 3 and -1 as 0.
        EXPECT_EQ(saved()["Level"], c.loaded);
        EXPECT_EQ(log.lines().size(), c.stored == c.loaded ? 0u : 1u);
    }
}

TEST_F(SaveLoadGTest, AMemberWrittenByAnotherVersionSurvivesEverySave) {
    writeText(file, R"({"Sensitivity": 0.4, "Level": 1, "Achievement1": 1, "Achievement2": 0,
                       "Achievement3": 0, "Achievement4": 0, "Coins": 40, "Skin": "red"})");
    SaveLoadG::LoadOrCreate(store);
    VariblesGlobal::Level = 2;
    SaveLoadG::SaveData(store);
    // The second save starts from a file that has already been rewritten once, so a member that
    // survived just one round would be noticed here.
    SaveLoadG::SaveData(store);
    SaveLoadG::LoadData(store);
    EXPECT_EQ(saved()["Coins"], 40);
    EXPECT_EQ(saved()["Skin"], "red");
    EXPECT_EQ(saved()["Level"], 2);
}

TEST_F(SaveLoadGTest, ADamagedFileIsKeptAsideWhileTheNextSaveWritesAGoodOne) {
    const std::string damaged = R"({"Sensitivity": 0.9, "Level": 2, "Achiev)";
    writeText(file, damaged);
    testing_support::LogCapture log;

    SaveLoadG::LoadOrCreate(store);  // the load neither changes the values nor touches the file
    EXPECT_EQ(VariblesGlobal::Level, 0);
    EXPECT_EQ(readText(file), damaged);

    VariblesGlobal::Achievement1 = 1;
    SaveLoadG::SaveData(store);
    EXPECT_EQ(saved()["Achievement1"], 1);
    // The name set aside has a varying ending after "damaged-", so it is searched for by its
    // beginning.
    auto aside = filesStartingWith(file.parent_path(), "save.txt.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), damaged);
    EXPECT_EQ(log.lines().size(), 2u);  // one for the load, one for moving the file aside

    // The reset clears the 1 set above, which proves that the load took it from the new file.
    eng::StaticRegistry::instance().resetAll();
    SaveLoadG::LoadOrCreate(store);
    EXPECT_EQ(VariblesGlobal::Achievement1, 1);
}

TEST_F(SaveLoadGTest, NumbersReadBackExactlyUnderADecimalCommaLocale) {
    testing_support::LocaleGuard german("de_DE.UTF-8");
    // Without the locale the numbers would be formatted as usual and the test would show nothing,
    // so it is skipped.
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    for (float value : {0.15f, 0.05f, 2.35f, 3.0f, 0.45f}) {
        SCOPED_TRACE(value);
        VariblesGlobal::Sensitivity = value;
        VariblesGlobal::Level = 2;
        SaveLoadG::SaveData(store);
        // Sensitivity is the first member, so a decimal comma as in 0,15 would be the first comma
        // of the file and would have a digit after it instead of a line break.
        EXPECT_EQ(readText(file).find(','), readText(file).find(",\n"));  // commas only between members
        eng::StaticRegistry::instance().resetAll();
        SaveLoadG::LoadData(store);
        EXPECT_EQ(VariblesGlobal::Sensitivity, value);
        EXPECT_EQ(VariblesGlobal::Level, 2);
    }
}

TEST_F(SaveLoadGTest, InASceneTheLoadComesBeforeAnyScriptWritesTheSave) {
    writeText(file, R"({"Sensitivity": 0.6, "Level": 2, "Achievement1": 1, "Achievement2": 1,
                       "Achievement3": 0, "Achievement4": 0})");
    eng::EngineConfig config = test::fixtureConfig("state");
    eng::Engine engine(config);
    // Uses the same folder as the fixture's store, so saved() reads the file the scene writes. It
    // is added before the load, since the scene needs it from the start.
    engine.addService<eng::ISaveStore>(std::make_unique<eng::JsonSaveStore>(data.path()));
    ASSERT_TRUE(engine.loadSceneNow("savefirst"));
    test::runFrames(engine, 2);
    // If the probe's save ran before the load, the start values would overwrite the file and Level
    // would be 0 in both places.
    EXPECT_EQ(VariblesGlobal::Level, 2);
    EXPECT_EQ(saved()["Level"], 2);
    EXPECT_EQ(saved()["Achievement2"], 1);
}

} // namespace

// Makes the probe known to the engine, so that a scene file can place it like any other component.
ENG_REGISTER_COMPONENT(SaveWriterProbe)
