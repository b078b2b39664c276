/*
 * Pins down the scene formatter from three sides: small texts with their exact layout, broken
 * texts with the exact place and message of the error, and the project's real scene files.
 * Throughout, formatting must settle after one pass and must not change the values read.
 * formatted() reports a parse error as a test failure, and sameAsRead() compares two parsed
 * documents at the precision of a float. The small cases sit in parameter tables, where each row
 * also supplies its test's name.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../tools/scenefmt/SceneFormat.h"
#include "support/TempFolder.h"

namespace {

// A parse error is recorded without stopping the test, and the empty string returned then lets the
// caller carry on.
std::string formatted(const std::string& text) {
    scenefmt::ParseError error;
    auto out = scenefmt::format(text, error);
    EXPECT_TRUE(out) << error.line << ":" << error.column << ": " << error.message;
    return out.value_or("");
}

/// Equal as the engine reads them: numbers as 32-bit floats, whole numbers and floats apart.
bool sameAsRead(const nlohmann::json& a, const nlohmann::json& b) {
    // The types are compared first because the library's own == finds 1 and 1.0 equal, and here
    // they must differ.
    if (a.type() != b.type()) return false;
    // Shortened numbers pass this way: 0.30000001192092896 and 0.3 are different doubles but the
    // same float.
    if (a.is_number_float()) return a.get<float>() == b.get<float>();
    if (a.is_object()) {
        // With equal sizes, finding each key of a in b is enough to prove that b has no extra
        // ones. Key order doesn't matter.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !sameAsRead(it.value(), b[it.key()])) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameAsRead(a[i], b[i])) return false;
        return true;
    }
    // Strings, booleans, nulls and whole numbers must match exactly.
    return a == b;
}

// The search goes into subfolders, so the templates under scenes are covered too.
std::vector<std::filesystem::path> sceneFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(GAME_SOURCE_DIR) / "scenes"))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    return files;
}

struct LayoutCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its table.
    const char* what;
    const char* input;
    const char* output;
};

class SceneLayout : public ::testing::TestWithParam<LayoutCase> {};

} // namespace

TEST_P(SceneLayout, gives_the_one_layout) {
    EXPECT_EQ(formatted(GetParam().input), GetParam().output);
    EXPECT_EQ(formatted(GetParam().output), GetParam().output) << "formatting formatted text changes nothing";
}

// In the first row 1.2599999999999998 shrinks to 1.26, which is the same float, while 1.0 keeps
// its ".0" so as not to turn into a whole number, and 3E2 becomes 300.0 for the same reason. Short
// objects stay on one line, but a comment or a blank line inside opens them up, as `{"a": 1 // c`
// shows in the last row. Runs of blank lines shrink to one.
INSTANTIATE_TEST_SUITE_P(
    SceneFormat, SceneLayout,
    ::testing::Values(
        LayoutCase{"short_floats", "[1.2599999999999998, 0.30000001192092896, 1.0, 41, -0.0, 2.50, 1e-7, 3E2]",
                   "[1.26, 0.3, 1.0, 41, -0.0, 2.5, 1e-7, 300.0]\n"},
        LayoutCase{"strings_and_words_kept", R"({"a":"x\"// y","b" :true,"c":null})",
                   "{\"a\": \"x\\\"// y\", \"b\": true, \"c\": null}\n"},
        LayoutCase{"comments_stay_above_and_at_the_end_of_lines",
                   "// head\n{\"a\": 1, // one\n // above b\n \"b\": [2, 3] // three\n // last\n}\n// tail\n",
                   "// head\n{\n  \"a\": 1,  // one\n  // above b\n  \"b\": [2, 3]  // three\n  // last\n}\n// tail\n"},
        LayoutCase{"one_blank_line_kept", "{\"a\": 1,\n\n\n \"b\": 2, // x\n\n \"c\": 3}",
                   "{\n  \"a\": 1,\n\n  \"b\": 2,  // x\n\n  \"c\": 3\n}\n"},
        LayoutCase{"children_hug_their_parent",
                   R"({"name": "Doors", "position": [1, 2, 3], "children": [{"name": "A", "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.1, 0.2, 0.3]}]}, {"name": "B"}]})",
                   "{\"name\": \"Doors\", \"position\": [1, 2, 3], \"children\": [\n"
                   "  {\"name\": \"A\", \"components\": [{\"type\": \"MeshRenderer\", \"mesh\": \"box\", \"color\": [0.1, 0.2, 0.3]}]},\n"
                   "  {\"name\": \"B\"}\n"
                   "]}\n"},
        LayoutCase{"a_long_list_of_numbers_goes_one_a_line",
                   "{\"name\": \"a rather long name that takes up a lot of room\", \"values\": [1000000, 2000000, 3000000, 4000000, "
                   "5000000, 6000000, 7000000]}",
                   "{\n  \"name\": \"a rather long name that takes up a lot of room\",\n  \"values\": [1000000, 2000000, 3000000, "
                   "4000000, 5000000, 6000000, 7000000]\n}\n"},
        LayoutCase{"empty_containers", "{ \"a\" : [ ], \"b\" : { } }", "{\"a\": [], \"b\": {}}\n"},
        LayoutCase{"windows_line_ends_and_a_byte_order_mark", "\xEF\xBB\xBF{\r\n\"a\": 1 // c\r\n}\r\n",
                   "{\n  \"a\": 1  // c\n}\n"}),
    [](const auto& info) { return std::string(info.param.what); });

struct BadCase {
    const char* what;
    // A std::string and not a pointer, because the too_deep row builds its input at run time.
    std::string input;
    // Both count from 1.
    std::size_t line, column;
    const char* message;
};

class SceneFormatErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SceneFormatErrors, name_the_line_and_column) {
    scenefmt::ParseError error;
    // A failed format gives back an empty optional and fills in the error.
    EXPECT_FALSE(scenefmt::format(GetParam().input, error));
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_EQ(error.column, GetParam().column);
    EXPECT_EQ(error.message, GetParam().message);
}

// The column is where reading stopped. For "[1, 2,]" that is 7, the bracket and not the comma
// before it; for the unterminated string it is 6, one past the last of five characters. Of the 300
// open brackets, the 202nd is the one refused.
INSTANTIATE_TEST_SUITE_P(
    SceneFormat, SceneFormatErrors,
    ::testing::Values(BadCase{"block_comment", "{\n  /* no */ \"a\": 1}", 2, 3,
                              "block comments are not part of the scene format: use //"},
                      BadCase{"trailing_comma", "[1, 2,]", 1, 7, "a comma before the closing bracket"},
                      BadCase{"missing_comma", "{\"a\": 1 \"b\": 2}", 1, 9, "expected ',' or '}'"},
                      BadCase{"bare_word", "{\"a\": yes}", 1, 7, "not a JSON value: yes"},
                      BadCase{"text_after_the_end", "{} {}", 1, 4, "text after the end of the document"},
                      BadCase{"unterminated", "[\"abc", 1, 6, "unterminated string"},
                      BadCase{"too_deep", std::string(300, '['), 1, 202, "nested too deeply"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SceneFormat, every_scene_file_is_in_the_one_layout_and_reads_as_before) {
    auto files = sceneFiles();
    // Guards against a wrong folder or a broken search, with which the loop would pass without
    // checking anything.
    ASSERT_GT(files.size(), 50u);
    for (const auto& file : files) {
        std::string text = testing_support::readText(file);
        scenefmt::ParseError error;
        auto out = scenefmt::format(text, error);
        ASSERT_TRUE(out) << file << ":" << error.line << ":" << error.column << ": " << error.message;
        EXPECT_EQ(*out, text) << file.string() << " is not formatted: run scenefmt --write " << file.string();
        // The arguments after the text mean no callback, no exceptions and comments skipped; a
        // strict parse would reject the comments that scene files may hold.
        auto before = nlohmann::json::parse(text, nullptr, false, true);
        auto after = nlohmann::json::parse(*out, nullptr, false, true);
        // The comparison of texts above doesn't stop the test, so for an unformatted file this
        // still tells whether formatting it would keep its values.
        EXPECT_TRUE(sameAsRead(before, after)) << file;
    }
}

TEST(SceneFormat, formatting_keeps_what_the_engine_reads_from_every_scene_file_laid_out_otherwise) {
    // The scene files squeezed onto one line each, their comments dropped, floats written long.
    for (const auto& file : sceneFiles()) {
        auto j = nlohmann::json::parse(testing_support::readText(file), nullptr, false, true);
        // With exceptions off, a broken file gives a discarded value, which must be caught before
        // it is dumped.
        ASSERT_FALSE(j.is_discarded()) << file;
        // Without an indent, dump() writes everything on one line. It also sorts the keys, which
        // sameAsRead() allows for by looking them up by name.
        std::string squeezed = j.dump();
        std::string out = formatted(squeezed);
        EXPECT_TRUE(sameAsRead(j, nlohmann::json::parse(out))) << file;
        EXPECT_EQ(formatted(out), out) << file;
    }
}
