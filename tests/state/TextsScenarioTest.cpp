/*
 * Runs the whole game headless under a chosen system language and checks the texts it writes to a
 * dump. dumpUnder sets LANG, writes a one-line script, runs the game and parses the first line of
 * the result. The environment guards and the reset of static state keep one run from influencing
 * the next.
 */
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "support/Environment.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

using test::EnvironmentGuard;

class TextsScenario : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    EnvironmentGuard resources{"GAME_RESOURCE_DIR", test::fixture("state").c_str()};
    // LC_ALL and LC_MESSAGES outrank LANG, so both are cleared to let the language under test
    // decide.
    EnvironmentGuard all{"LC_ALL", nullptr};
    EnvironmentGuard messages{"LC_MESSAGES", nullptr};

    void SetUp() override {
        eng::StaticRegistry::instance().resetAll();
        eng::Log::setQuiet(true);
    }
    void TearDown() override {
        eng::StaticRegistry::instance().resetAll();
        eng::Log::setQuiet(false);
    }

    /// Plays the text scene headless under a system language and returns its first dump.
    json dumpUnder(const char* lang) {
        EnvironmentGuard language("LANG", lang);
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the game reads it.
        std::ofstream(dir.path() / "s.jsonl") << "{\"at\":0.1,\"dump\":\"texts\"}\n";
        const auto dumpFile = dir.path() / "d.jsonl";
        // A dump left by an earlier run must not be taken for the result of one that wrote
        // nothing.
        std::filesystem::remove(dumpFile);
        EXPECT_EQ(eng::runGame({"--headless", "--scene", "texts", "--script", (dir.path() / "s.jsonl").string(),
                                "--dump", dumpFile.string(), "--data-dir", (dir.path() / "data").string()}),
                  0);
        std::ifstream in(dumpFile);
        std::string line;
        std::getline(in, line);
        // With exceptions off, an empty or broken line gives a discarded value, which the
        // is_object check in the tests then catches.
        return json::parse(line, nullptr, false);
    }
};

TEST_F(TextsScenario, AGermanSystemShowsTheGermanTextsInTheDump) {
    json dump = dumpUnder("de_DE.UTF-8");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["state"]["SelectLanguage"], "");
    EXPECT_EQ(dump["texts"]["Text24"], "Empfindlichkeit");
    EXPECT_EQ(dump["texts"]["Text29"], "GEWONNEN!");
    // This entry appears in English under German as well, so a dump may mix both languages.
    EXPECT_EQ(dump["texts"]["Text58"], "Escape by car.");
    EXPECT_EQ(dump["texts"].size(), 63u);
}

TEST_F(TextsScenario, AJapaneseSystemShowsTheJapaneseTextsInTheDump) {
    json dump = dumpUnder("ja_JP.UTF-8");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["texts"]["Text24"], "感度");
    // Under Japanese it is Text29 that stays English, though German translates it.
    EXPECT_EQ(dump["texts"]["Text29"], "WIN!");
    EXPECT_EQ(dump["texts"]["Text31"], "MAIN MENU");
    EXPECT_EQ(dump["texts"]["NO_translate1"],
              "The world is a dangerous place to live, \nnot because of the people who are evil,\n but because of the "
              "people who don't \ndo anything about it.");
}

} // namespace
