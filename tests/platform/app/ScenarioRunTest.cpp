/*
 * Plays scripted runs of the whole game in this process and checks what the scripts did. A test
 * writes a script of JSON lines, runGame plays it headless in a fixture scene, and the results
 * come back through the dump file, the saved preferences, or the globals below, which components
 * in the scene update. Those globals outlive a run, so they must be reset before the next one.
 * Later tests run the game's binary for its error text and call the script parser directly for bad
 * lines and event order.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/app/ScenarioScript.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/VirtualInput.h"
#include "platform/services/FilePreferences.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

using nlohmann::json;
using ::testing::HasSubstr;

namespace {

int downs = 0;
int ups = 0;
// Negative until a press or release is seen, as engine time 0 would be a valid moment.
float downAt = -1.0f;
float upAt = -1.0f;
// The value -1 matches no frame, so no scene is asked for unless a script sets this through the
// registry.
int loadNextAt = -1;  // frame at which the counter asks for the next scene

class TapCounter : public eng::Component {
public:
    void onPointerDown() override {
        ++downs;
        downAt = engine().time().time;
    }
    void onPointerUp() override {
        ++ups;
        upAt = engine().time().time;
    }
    void update() override {
        if (engine().time().frameCount == loadNextAt) engine().loadScene("next");
    }
};

// Runs during static initialisation, before any test, and hands the registry the addresses of the
// counters. Scripts can then write them with "set" and dumps can report them under "state", both
// by the names given here.
const bool registered = [] {
    eng::StaticRegistry::instance().add("state", "Test.downs", &downs);
    eng::StaticRegistry::instance().add("state", "Test.ups", &ups);
    eng::StaticRegistry::instance().add("state", "Test.loadNextAt", &loadNextAt);
    return true;
}();

struct Seen {
    int joystickFrames = 0;
    glm::vec2 joystickMax{0.0f};
    glm::vec2 dragTotal{0.0f};
    int dragFrames = 0;
    int keys = 0;
    int clicks = 0;
};
// SetUp does not clear this, so a test that reads it must assign a fresh Seen first.
Seen seen;

/// Reads the input service each frame as the game's controls do.
class InputProbe : public eng::Component {
public:
    void start() override {
        // A scene without an OkButton is accepted and simply counts no clicks. An OkButton that
        // lacks a Button component is not, as the result of getComponent is used unchecked.
        if (auto* b = engine().find("OkButton")) b->getComponent<eng::ui::Button>()->onClick.addListener([] { ++seen.clicks; });
    }
    void update() override {
        auto* vi = engine().service<eng::VirtualInput>();
        if (!vi) return;
        glm::vec2 j = vi->joystickDirection();
        // Counts the frames in which the stick is off centre, which is how a test measures the
        // length of a "for".
        if (j != glm::vec2(0.0f)) {
            ++seen.joystickFrames;
            // The maximum is taken for x and y separately, so it equals a real stick position only
            // while the direction does not change.
            seen.joystickMax = glm::max(seen.joystickMax, j);
        }
        if (vi->lookDrag != glm::vec2(0.0f)) {
            ++seen.dragFrames;
            seen.dragTotal += vi->lookDrag;
        }
        // Adds one for each frame that reports a press, so a key reported for two frames would
        // count twice.
        if (vi->wasPressed("space")) ++seen.keys;
    }
};

} // namespace

// The tests create neither component themselves; both come to life only through the scene that a
// run loads.
ENG_REGISTER_COMPONENT(TapCounter)
ENG_REGISTER_COMPONENT(InputProbe)

class ScenarioRun : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("scenario-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(dir);
        setenv("GAME_RESOURCE_DIR", test::fixture("scenario").c_str(), 1);
        // The game runs inside the test process, so counts from an earlier run would otherwise
        // carry over.
        downs = ups = 0;
        downAt = upAt = -1.0f;
        loadNextAt = -1;
        eng::Log::setQuiet(true);
    }
    void TearDown() override {
        unsetenv("GAME_RESOURCE_DIR");
        std::filesystem::remove_all(dir);
        eng::Log::setQuiet(false);
    }
    int run(const std::string& script, std::vector<std::string> extra = {}) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game opens it.
        std::ofstream(dir / "s.jsonl") << script;
        std::vector<std::string> args = {"--headless", "--scene", "play", "--script", (dir / "s.jsonl").string(),
                                         "--dump", (dir / "d.jsonl").string(), "--data-dir", (dir / "data").string()};
        // Extra options go after the fixed ones, and the result is the exit code of the game, 0
        // for success.
        args.insert(args.end(), extra.begin(), extra.end());
        return eng::runGame(args);
    }
    std::vector<json> dumps() const {
        std::vector<json> out;
        std::ifstream in(dir / "d.jsonl");
        std::string line;
        while (std::getline(in, line)) out.push_back(json::parse(line));
        return out;
    }
};

TEST_F(ScenarioRun, a_tap_presses_and_releases_the_object_a_tenth_later) {
    // No --seconds is passed, so the run finds its own end, and it must not do so before the
    // release at 0.6.
    ASSERT_EQ(run("{\"at\":0.5,\"tap\":\"Button\"}\n"), 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_NEAR(downAt, 0.5f, 1e-4f);
    EXPECT_NEAR(upAt - downAt, 0.1f, 1e-4f);
}

TEST_F(ScenarioRun, dumps_report_state_scene_player_and_objects) {
    // A frame lasts 0.02 s in these runs, so frame 40 falls at 0.8 s: the dump at 0.7 still sees
    // the first scene and the one at 1.0 sees the next.
    std::string script =
        "{\"at\":0,\"set\":{\"Test.loadNextAt\":40}}\n"
        "{\"at\":0.2,\"press\":\"Button\"}\n"
        "{\"at\":0.4,\"dump\":\"pressed\",\"objects\":[\"Button\",\"Ghost\",\"Nobody\"]}\n"
        "{\"at\":0.6,\"teleport\":[5,1,5]}\n"
        "{\"at\":0.7,\"dump\":\"moved\"}\n"
        "{\"at\":1.0,\"dump\":\"later\",\"objects\":[\"Elsewhere\"]}\n";
    ASSERT_EQ(run(script, {"--seconds", "1.2"}), 0);
    auto d = dumps();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["label"], "pressed");
    EXPECT_EQ(d[0]["scene"], "play");
    // 0.4 s divided by 0.02 s per frame.
    EXPECT_EQ(d[0]["frame"], 20);
    EXPECT_EQ(d[0]["state"]["Test.downs"], 1);
    EXPECT_EQ(d[0]["objects"]["Button"]["found"], true);
    EXPECT_EQ(d[0]["objects"]["Button"]["active"], true);
    EXPECT_EQ(d[0]["objects"]["Button"]["position"], json::array({3.0, 0.0, 0.0}));
    // Ghost exists but is inactive, so it is found all the same; only a name with no object behind
    // it gives found = false.
    EXPECT_EQ(d[0]["objects"]["Ghost"]["found"], true);
    EXPECT_EQ(d[0]["objects"]["Ghost"]["active"], false);
    EXPECT_EQ(d[0]["objects"]["Nobody"]["found"], false);
    EXPECT_EQ(d[0]["player"], json::array({1.0, 0.0, 2.0}));
    EXPECT_EQ(d[0]["captions"], json::array()) << "no sound heard";
    EXPECT_EQ(d[1]["player"], json::array({5.0, 1.0, 5.0}));
    EXPECT_EQ(d[2]["scene"], "next") << "the scene asked for in frame 40 is loaded at its end";
    EXPECT_EQ(d[2]["player"], nullptr);
    // The script asks for three dumps; the fourth is added by the run itself when its 1.2 seconds
    // are over.
    EXPECT_EQ(d[3]["label"], "end");
    EXPECT_NEAR(d[3]["t"].get<float>(), 1.2f, 1e-3f);
    // The closing dump also covers objects that an earlier dump named, and lists this one whether
    // or not it was found.
    EXPECT_TRUE(d[3]["objects"].contains("Elsewhere"));
}

TEST_F(ScenarioRun, prefs_lines_store_preferences_as_the_settings_would) {
    ASSERT_EQ(run("{\"at\":0,\"prefs\":{\"Captions\":1,\"EffectsVolume\":0.5,\"LastRewardDate\":\"x\"}}\n",
                  {"--seconds", "0.1"}),
              0);
    std::filesystem::path file;
    // The search goes through the whole data folder, so the test does not depend on how deep below
    // it the file lies.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "data"))
        if (entry.path().filename() == "preferences.json") file = entry.path();
    ASSERT_FALSE(file.empty());
    const eng::FilePreferences prefs(file);
    // The fallback differs from the stored value, so a missing entry cannot pass for a stored one.
    // The same holds for the volume below.
    EXPECT_EQ(prefs.getInt("Captions", -1), 1);
    EXPECT_EQ(prefs.getFloat("EffectsVolume", -1.0f), 0.5f);
    EXPECT_EQ(prefs.getString("LastRewardDate"), "x");
}

TEST_F(ScenarioRun, a_bad_script_or_scene_ends_the_run_with_an_error) {
    // One failure from each stage: an unknown action, a static nobody registered, a scene that
    // does not exist and a frame count that is no number.
    EXPECT_NE(run("{\"at\":1,\"hop\":\"Button\"}\n"), 0);
    EXPECT_NE(run("{\"at\":0,\"set\":{\"NoSuchStatic\":1}}\n"), 0);
    EXPECT_NE(eng::runGame({"--headless", "--scene", "nowhere"}), 0);
    EXPECT_NE(eng::runGame({"--headless", "--frames", "x"}), 0);
}

TEST_F(ScenarioRun, controls_reach_the_input_service_for_as_long_as_asked) {
    seen = {};
    std::string script =
        "{\"at\":0.2,\"joystick\":[1,1],\"for\":0.5}\n"
        "{\"at\":0.4,\"drag\":[30,-10]}\n"
        "{\"at\":0.6,\"key\":\"space\"}\n"
        "{\"at\":0.8,\"click\":\"OkButton\"}\n";
    // run() is tied to the "play" scene, so this test writes its script and builds its arguments
    // itself.
    std::ofstream(dir / "c.jsonl") << script;
    ASSERT_EQ(eng::runGame({"--headless", "--scene", "controls", "--script", (dir / "c.jsonl").string(), "--seconds",
                            "1.5", "--data-dir", (dir / "data").string()}),
              0);
    // 0.5 s at 0.02 s per frame. One frame more or less would mean that the stick is held too long
    // or let go too early.
    EXPECT_EQ(seen.joystickFrames, 25);
    EXPECT_NEAR(glm::length(seen.joystickMax), 1.0f, 1e-4f) << "a diagonal joystick stays within length 1";
    // A drag is handed over in a single frame and then cleared; if it lingered, the total below
    // would be a multiple of (30, -10).
    EXPECT_EQ(seen.dragFrames, 1);
    EXPECT_EQ(seen.dragTotal, glm::vec2(30, -10));
    EXPECT_EQ(seen.keys, 1);
    EXPECT_EQ(seen.clicks, 1);
}

TEST(ScenarioBinary, says_in_one_line_why_a_scene_cannot_be_played) {
    // The assignment before the program name applies to that one command, so this process keeps
    // its own environment.
    std::string cmd = std::string("GAME_RESOURCE_DIR=") + test::fixture("scenario").string() + " " + GAME_BINARY +
                      " --headless --scene nowhere --frames 1 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    int status = pclose(p);
    EXPECT_NE(status, 0);
    EXPECT_THAT(out, HasSubstr("scene 'nowhere'"));
}

// One faulty script line and a piece of text that the error must contain.
struct BadLine {
    const char* line;
    const char* reason;
};

class ScenarioScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScenarioScriptErrors, name_the_file_line_and_reason) {
    std::vector<eng::ScenarioEvent> events;
    std::string error;
    // A good line and a blank one come first, so the faulty line is the third. The blank line must
    // be skipped as content yet still counted, or the reported number would be 2.
    std::string text = std::string("{\"at\":0,\"tap\":\"A\"}\n\n") + GetParam().line + "\n";
    EXPECT_FALSE(eng::ScenarioScript::parse(text, "s.jsonl", events, error));
    EXPECT_THAT(error, HasSubstr("s.jsonl:3: "));
    EXPECT_THAT(error, HasSubstr(GetParam().reason));
}

// The cases are named by index, case0 onwards, because test names may not contain the quotes and
// braces of the lines.
INSTANTIATE_TEST_SUITE_P(Lines, ScenarioScriptErrors,
                         ::testing::Values(BadLine{"{\"tap\":\"A\"}", "\"at\""},
                                           BadLine{"{\"at\":1}", "no action"},
                                           BadLine{"{\"at\":1,\"tap\":\"A\",\"key\":\"w\"}", "one action"},
                                           BadLine{"{\"at\":1,\"joystick\":[1]}", "[x, y]"},
                                           BadLine{"{\"at\":1,\"tap\":\"A\",\"for\":2}", "goes with"},
                                           BadLine{"{\"at\":1,\"teleport\":[1,2]}", "[x, y, z]"},
                                           BadLine{"{\"at\":0,\"prefs\":{\"Captions\":[1]}}", "number or a text"},
                                           BadLine{"not json", "not valid JSON"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ScenarioScriptOrder, events_are_played_by_time_keeping_file_order_for_ties) {
    std::vector<eng::ScenarioEvent> events;
    std::string error;
    // The two events at 2 s stand on either side of the one at 1 s. Sorting must move "a" to the
    // front and still leave "b" before "c", which takes a stable sort.
    ASSERT_TRUE(eng::ScenarioScript::parse(
        "{\"at\":2,\"dump\":\"b\"}\n{\"at\":1,\"dump\":\"a\"}\n{\"at\":2,\"dump\":\"c\"}\n", "s", events, error));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "a");
    EXPECT_EQ(events[1].name, "b");
    EXPECT_EQ(events[2].name, "c");
}
