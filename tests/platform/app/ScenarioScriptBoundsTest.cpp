/*
 * Checks that numbers too large for their use are refused rather than narrowed, both when a script
 * line is parsed and when a registered static is set by name. The parser must name file and line
 * in one line of text; the registry must leave the static untouched.
 */
#include "platform/app/ScenarioScript.h"

#include <gtest/gtest.h>

#include "platform/core/StaticRegistry.h"
#include "state/VariblesGlobal.h"

namespace {

using eng::ScenarioEvent;
using eng::ScenarioScript;

TEST(ScenarioScriptBounds, LinesWithNumbersBeyondTheirRangeAreRefusedWithTheFileAndLine) {
    // The sizes probe different limits. 1e400 is beyond a double, so reading the JSON already
    // fails; 1e300 and 1e39 fit a double but not a float; 1e20 fits a float but lies outside the
    // allowed range. Each expected text is the start of the message, file and line included.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": 1, "teleport": [1e400, 0, 0]})", "run.jsonl:2: not valid JSON: "},
        {R"({"at": 1e400, "key": "space"})", "run.jsonl:2: not valid JSON: "},
        {R"({"at": 1, "teleport": [1e20, 0, 0]})", "run.jsonl:2: \"teleport\" takes [x, y, z] within +/-10000"},
        {R"({"at": 1, "teleport": [0, 1e300, 0]})", "run.jsonl:2: \"teleport\" takes [x, y, z] within +/-10000"},
        {R"({"at": 1, "drag": [1e300, 0]})", "run.jsonl:2: \"drag\" takes [x, y] within +/-10000"},
        {R"({"at": 1, "joystick": [0, 1e39], "for": 1})", "run.jsonl:2: \"joystick\" takes [x, y] within +/-10000"},
        {R"({"at": 1e300, "key": "space"})", "run.jsonl:2: \"at\" must be a number of seconds, 0 or more"},
        {R"({"at": 1, "joystick": [0, 1], "for": 1e300})", "run.jsonl:2: \"for\" takes seconds"},
        {R"({"at": 0, "prefs": {"Volume": 1e300}})", "run.jsonl:2: preference 'Volume' takes a number or a text"},
        {R"({"at": 1, "set": {"a": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}})",
         "run.jsonl:2: nested deeper than 64 levels"},
    };
    for (const auto& [line, says] : cases) {
        SCOPED_TRACE(line);
        std::vector<ScenarioEvent> events;
        std::string error;
        EXPECT_FALSE(ScenarioScript::parse(std::string("{\"at\": 0, \"key\": \"space\"}\n") + line, "run.jsonl",
                                           events, error));
        // rfind with start 0 can match only at the beginning, so this is a test for a prefix.
        EXPECT_EQ(error.rfind(says, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(ScenarioScriptBounds, ATeleportWithinTheWorldIsRead) {
    std::vector<ScenarioEvent> events;
    std::string error;
    // Both ends of the range are inclusive: 10000 itself is accepted. The assertion also protects
    // the access to events[0].
    ASSERT_TRUE(ScenarioScript::parse(R"({"at": 2, "teleport": [-9999, 3.5, 10000]})", "run.jsonl", events, error))
        << error;
    EXPECT_EQ(events[0].position.x, -9999.0f);
    EXPECT_EQ(events[0].position.z, 10000.0f);
}

TEST(ScenarioScriptBounds, ASetOfANumberNoFloatHoldsLeavesTheStaticAsItWas) {
    // The statics are shared by the whole test process, so they are reset before the test relies
    // on their defaults and again after it has changed one.
    eng::StaticRegistry::instance().resetAll();
    std::string error;
    EXPECT_FALSE(eng::StaticRegistry::instance().set("Sensitivity", 1e300, error));
    EXPECT_EQ(error, "value 1e+300 does not fit static 'Sensitivity'");
    EXPECT_EQ(VariblesGlobal::Sensitivity, 0.4f);
    // This is 2 to the power of 32, whose low 32 bits are 0. Level is 0 already, so the refusal
    // shows in the return value.
    EXPECT_FALSE(eng::StaticRegistry::instance().set("Level", 4294967296LL, error));
    EXPECT_EQ(VariblesGlobal::Level, 0);
    EXPECT_TRUE(eng::StaticRegistry::instance().set("Sensitivity", 2.5, error));
    EXPECT_EQ(VariblesGlobal::Sensitivity, 2.5f);
    eng::StaticRegistry::instance().resetAll();
}

} // namespace
