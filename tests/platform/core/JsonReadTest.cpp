/*
 * Feeds JsonRead with text, files and values that a plain use of nlohmann::json would throw on,
 * overflow with or silently convert, and checks that each is refused with a false result. Failed
 * parses also leave one line of error text that starts with the source name. The same limits are
 * tried on the plain and the ordered parser, the latter also for key order and speed. The error
 * string is an out parameter that the tests reuse from call to call.
 */
#include "platform/core/JsonRead.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using eng::JsonLimits;
using eng::JsonRead;
using nlohmann::json;

// Wraps inner in depth pairs of brackets, so nested(2) gives [[1]].
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonRead, RefusesNestingBeyondTheLimitWithoutBuildingIt) {
    std::string error;
    // 70,000 levels overflowed the stack of the library's recursive steps.
    EXPECT_FALSE(JsonRead::parse(R"({"Volume": )" + nested(70000) + "}", "preferences.json", error));
    EXPECT_EQ(error, "preferences.json: nested deeper than 64 levels");
    // 63 levels are within the limit of 64 and 65 are beyond it, and both parsers have to apply
    // it.
    EXPECT_TRUE(JsonRead::parse(nested(63), "a.json", error)) << error;
    EXPECT_FALSE(JsonRead::parseOrdered(nested(65), "a.json", error));
}

TEST(JsonRead, RefusesWhatTheLibraryWouldThrowForWithOneLineNamingTheSource) {
    // In turn: a number too large for a double, a trailing comma, a second value after the first,
    // no text, and a byte that is not valid UTF-8.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"at": 1e400})", "number overflow"},
        {R"({"a": 1,})", "parse error"},
        {R"({"a": 1} {"b": 2})", "parse error"},
        {"", "parse error"},
        {"\"\xff\"", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(JsonRead::parse(c.text, "scene.json", error));
        EXPECT_EQ(error.rfind("scene.json: not valid JSON: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        // With an empty source name the message begins directly, without a stray ": " in front.
        EXPECT_FALSE(JsonRead::parseOrdered(c.text, "", error));
        EXPECT_EQ(error.rfind("not valid JSON: ", 0), 0u) << error;
    }
}

TEST(JsonRead, CommentsAreReadOnlyWhenAllowed) {
    std::string error;
    const std::string text = "// a scene\n{\"objects\": [] /* none */}";
    // Comments are off unless asked for, so the same text fails here and loads below.
    EXPECT_FALSE(JsonRead::parse(text, "x", error));
    auto j = JsonRead::parse(text, "x", error, {.comments = true});
    ASSERT_TRUE(j) << error;
    EXPECT_TRUE((*j)["objects"].is_array());
}

TEST(JsonRead, AnOrderedObjectKeepsTheFileOrderAndARepeatedKeyItsFirstPlaceAndLastValue) {
    std::string error;
    auto j = JsonRead::parseOrdered(R"({"b": 1, "a": {"y": [1, {"z": 2}], "x": 3}, "b": 4, "c": null})", "", error);
    ASSERT_TRUE(j) << error;
    // "b" keeps the first place from its first appearance but takes the later value 4. The inner
    // object keeps "y" before "x", so the order holds at every depth.
    EXPECT_EQ(j->dump(), R"({"b":4,"a":{"y":[1,{"z":2}],"x":3},"c":null})");
}

TEST(JsonRead, ManyKeysLoadAndKeepTheirOrder) {
    std::string text = "{";
    // The size is the point: comparing each new key with all earlier ones would take about 20
    // billion comparisons.
    const int keys = 200000;  // quadratic insertion took minutes here
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    std::string error;
    auto j = JsonRead::parseOrdered(text, "", error);
    ASSERT_TRUE(j) << error;
    ASSERT_EQ(j->size(), static_cast<std::size_t>(keys));
    EXPECT_EQ(j->begin().key(), "k0");
    EXPECT_EQ((*j)["k199999"], 199999);
}

TEST(JsonRead, AFileLargerThanTheLimitIsRefusedUnparsed) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "big.json";
    // Valid JSON of 2002 bytes, so only its size can make the 1000-byte limit refuse it, and the
    // 5000-byte limit lets it load.
    testing_support::writeText(file, "[" + std::string(2000, ' ') + "]");
    std::string error;
    EXPECT_FALSE(JsonRead::file(file, error, {.maxBytes = 1000}));
    EXPECT_EQ(error, file.string() + ": larger than 1000 bytes");
    EXPECT_TRUE(JsonRead::file(file, error, {.maxBytes = 5000})) << error;
    EXPECT_FALSE(JsonRead::file(folder.path() / "missing.json", error));
    EXPECT_EQ(error, (folder.path() / "missing.json").string() + ": cannot be read");
    // A path that exists but is a folder is refused too.
    EXPECT_FALSE(JsonRead::file(folder.path(), error));
}

TEST(JsonRead, NumbersFromOutsideAreTakenOnlyWhenTheyFitTheirType) {
    EXPECT_EQ(JsonRead::finiteFloat(json(0.4)), 0.4f);
    EXPECT_EQ(JsonRead::finiteFloat(json(3)), 3.0f);
    // Close below the largest float, about 3.403e38; the -1e39 further down lies outside the range
    // and would turn into infinity.
    EXPECT_EQ(JsonRead::finiteFloat(json(3.4e38)), 3.4e38f);
    EXPECT_FALSE(JsonRead::finiteFloat(json(1e300)));
    EXPECT_FALSE(JsonRead::finiteFloat(json(-1e39)));
    EXPECT_FALSE(JsonRead::finiteFloat(json("1")));
    EXPECT_EQ(JsonRead::wholeInt(json(-5)), -5);
    EXPECT_EQ(JsonRead::wholeInt(json(2147483647)), 2147483647);
    // One past each end of the 32-bit range. The largest unsigned 64-bit value is tried as well,
    // because a plain narrowing would turn it into -1.
    EXPECT_FALSE(JsonRead::wholeInt(json(2147483648LL)));
    EXPECT_FALSE(JsonRead::wholeInt(json(-2147483649LL)));
    EXPECT_FALSE(JsonRead::wholeInt(json(18446744073709551615ULL)));
    EXPECT_FALSE(JsonRead::wholeInt(json(1.5)));
}

TEST(JsonRead, AGuardedStepTurnsALibraryExceptionIntoALineNamingTheFile) {
    std::string error;
    const json j = json::parse(R"({"name": 5})");
    // Asking a number for its string makes the library throw. guard catches that, returns false
    // and puts the source name before the library's message.
    EXPECT_FALSE(JsonRead::guard([&] { return !j["name"].get<std::string>().empty(); }, "t.json", error));
    EXPECT_EQ(error.rfind("t.json: [json.exception.type_error", 0), 0u) << error;
}

} // namespace
