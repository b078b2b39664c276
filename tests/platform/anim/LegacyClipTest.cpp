/*
 * Tests a clip as plain data, without an engine or objects: its length, its events within a span
 * of time, the time it samples in each wrap mode, and the entries its parser refuses. The times
 * passed in count from the start of play and may exceed the clip's length; the clip itself folds
 * them by its wrap mode.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/LegacyClip.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

eng::LegacyClip clip(const char* text) {
    std::string error;
    auto c = eng::LegacyClip::parse("show", nlohmann::json::parse(text), error);
    EXPECT_TRUE(c) << error;
    return c.value();
}

// Returns the functions of the events met while play time goes from one value to the other, in the
// order met.
std::vector<std::string> met(const eng::LegacyClip& c, float from, float to) {
    std::vector<std::string> names;
    c.eventsBetween(from, to, [&](const eng::ClipEvent& e) { names.push_back(e.function); });
    return names;
}

// The events are listed out of time order, and the last event at 1.0 lies after the last key at
// 0.5. The % holds the place of the wrap mode.
constexpr const char* kTwoEvents = R"({"events": [{"time": 1.0, "function": "b"}, {"time": 0.0, "function": "a"}],
                                       "tracks": [{"path": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}], "wrapMode": "%"})";

eng::LegacyClip wrapped(const std::string& mode) {
    std::string text = kTwoEvents;
    // replace() throws std::out_of_range if the text holds no %.
    text.replace(text.find('%'), 1, mode);
    return clip(text.c_str());
}

TEST(LegacyClip, lastsUntilItsLastKeyOrEventUnlessGivenALength) {
    EXPECT_FLOAT_EQ(wrapped("once").length(), 1.0f);
    EXPECT_FLOAT_EQ(clip(R"({"length": 3, "events": [{"time": 1, "function": "x"}]})").length(), 3.0f);
}

TEST(LegacyClip, meetsEachEventOnceInTimeOrder) {
    const auto c = wrapped("once");
    // A start below zero is what lets the event at time 0 fall inside the span.
    EXPECT_THAT(met(c, -1.0f, 0.02f), ElementsAre("a"));  // the first step includes time 0
    EXPECT_THAT(met(c, 0.02f, 0.98f), ElementsAre());
    EXPECT_THAT(met(c, 0.98f, 1.5f), ElementsAre("b"));
    EXPECT_THAT(met(c, 1.5f, 9.0f), ElementsAre());
    EXPECT_TRUE(c.finishedAt(1.0f));
    // Past its end, a clip played once keeps sampling its last moment.
    EXPECT_FLOAT_EQ(c.sampleTime(4.0f), 1.0f);
}

TEST(LegacyClip, repeatsItsEventsEachRoundWhenItLoops) {
    const auto loop = wrapped("loop");
    // The end of one round is the start of the next: at 1 s "b" is followed by "a", and the same
    // happens at 2 s. The span ends at 2.5, before the next "b" at 3.
    EXPECT_THAT(met(loop, 0.5f, 2.5f), ElementsAre("b", "a", "b", "a"));
    EXPECT_FLOAT_EQ(loop.sampleTime(2.25f), 0.25f);
    EXPECT_FALSE(loop.finishedAt(10.0f));

    const auto pingPong = wrapped("pingPong");
    // 1.25 s is 0.25 s into the way back, so the sample lies at 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(pingPong.sampleTime(1.25f), 0.75f);
    // "b" sits at the turning point and is met once there, not once for each direction; "a" comes
    // at 0 and again at 2, when the way back ends.
    EXPECT_THAT(met(pingPong, -1.0f, 2.0f), ElementsAre("a", "b", "a"));
}

TEST(LegacyClip, refusesBadEntriesNamingTheClipAndTheEntry) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"wrapMode": "forever"})", "\"wrapMode\" must be one of"},
        {R"({"tracks": [{"path": "a", "property": "colour", "keys": [[0, 1]]}]})", "track 1: \"property\""},
        {R"({"tracks": [{"path": "a", "property": "position", "keys": [[0, 1]]}]})", "[x, y, z]"},
        {R"({"tracks": [{"property": "alpha", "keys": [[0, 1]]}]})", "\"path\""},
        {R"({"events": [{"time": 1}]})", "an event must be"},
        {R"({"speed": 2})", "unknown key 'speed'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(eng::LegacyClip::parse("show", nlohmann::json::parse(c.text), error));
        // The clip's name has to be in every message, so that a bad entry can be traced to its
        // clip.
        EXPECT_THAT(error, HasSubstr("clip 'show'"));
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
}

} // namespace
