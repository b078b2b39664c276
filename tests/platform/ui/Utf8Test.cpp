/*
 * Compares decoded code points with expected ones for valid and malformed UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/ui/Utf8.h"

namespace {

struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesCharactersAndReplacesEveryMalformedByte) {
    // Replacement is per byte, not per sequence: the two bytes left of a cut three-byte character
    // give two U+FFFD, and the text before them survives.
    const Case cases[] = {
        {"ascii", "Go", U"Go"},
        {"two, three and four bytes", "ё感\xF0\x9F\x98\x80", U"ё感\U0001F600"},
        {"stray continuation", "a\x80" "b", U"a\uFFFDb"},
        {"truncated sequence at the end", "a\xE6\x84", U"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate half", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::ui::decodeUtf8(c.bytes), c.expected) << c.name;
}

} // namespace
