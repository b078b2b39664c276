// The dump records of a headless run list what the game asked of the platform since the last
// record: scene loads, adverts, the privacy answer, links and quits.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// The tests run the whole program through its command line and judge it by the dump file alone;
// records holds the parsed lines of the latest play.
class RequestsDump : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::vector<json> records;

    void SetUp() override { eng::Log::setQuiet(true); }
    void TearDown() override {
        // The program runs inside the test process, so its static state would otherwise carry over
        // into the next test.
        eng::StaticRegistry::instance().resetAll();
        eng::Log::setQuiet(false);
    }
    // Plays a script to its end and reads the dump back. A failed ASSERT returns from this
    // function only, leaving records as it was, so a test has to check the number of records
    // before it indexes them.
    void play(const std::string& scene, const std::string& script, const std::string& ads) {
        const auto scriptFile = dir.path() / "s.jsonl";
        const auto dumpFile = dir.path() / "d.jsonl";
        testing_support::writeText(scriptFile, script);
        ASSERT_EQ(eng::runGame({"--headless", "--scene", scene, "--script", scriptFile.string(), "--dump",
                                dumpFile.string(), "--data-dir", (dir.path() / "data").string(), "--ads", ads}),
                  0);
        records.clear();
        const std::string text = testing_support::readText(dumpFile);
        // Splits the text into lines and skips empty ones. A last line without a newline ends at
        // the text's size, which puts the next start past the end and stops the loop. For "a\n\nb"
        // the starts are 0, 2 and 3, giving "a", nothing and "b".
        for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
            end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            if (end > at) records.push_back(json::parse(text.substr(at, end - at)));
        }
    }
};

TEST_F(RequestsDump, ListsWhatWasAskedSinceTheLastRecord) {
    play("main",
         "{\"at\":0.2,\"dump\":\"opened\"}\n"
         "{\"at\":0.3,\"click\":\"ButtonPolicyNo\"}\n"
         "{\"at\":0.5,\"click\":\"ButtonPolicyBack\"}\n"
         "{\"at\":0.6,\"click\":\"ButtonPolicyYes\"}\n"
         "{\"at\":1.0,\"dump\":\"answered\"}\n"
         "{\"at\":1.1,\"click\":\"ButtonRate\"}\n"
         "{\"at\":1.2,\"click\":\"ButtonExit\"}\n"
         "{\"at\":1.3,\"dump\":\"left\"}\n"
         "{\"at\":1.4,\"click\":\"ButtonStart\"}\n"
         "{\"at\":1.6,\"dump\":\"started\"}\n",
         "ready");
    // The script asks for four dumps; the fifth record, labelled "end", is written when the run
    // finishes.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0]["requests"], json::parse(R"([{"request": "scene", "name": "main"}])"));
    EXPECT_EQ(records[1]["requests"], json::parse(R"([{"request": "consent", "personalised": false},
        {"request": "interstitial", "shown": true, "personalised": false}])"));
    EXPECT_EQ(records[1]["state"]["AdmobNPA"], 1);  // the advert still shows: the yes waits for it
    // A record empties the list, so the consent and the advert of the record before do not appear
    // again. The quit is only noted in a headless run, which is why the script can still press
    // Start afterwards.
    EXPECT_EQ(records[2]["requests"], json::parse(R"([
        {"request": "link", "url": "https://play.google.com/store/apps/details?id=com.hollowmere.houseescape"},
        {"request": "quit"}])"));
    EXPECT_EQ(records[3]["scene"], "pregame");
    EXPECT_EQ(records[3]["requests"], json::parse(R"([{"request": "scene", "name": "pregame"}])"));
    EXPECT_EQ(records[4]["label"], "end");
    // With nothing asked since the last record the list is present but empty, not left out.
    EXPECT_EQ(records[4]["requests"], json::array());
    for (const char* key : {"label", "t", "frame", "scene", "state", "texts", "player", "objects"})
        EXPECT_TRUE(records[4].contains(key)) << key;
}

} // namespace
