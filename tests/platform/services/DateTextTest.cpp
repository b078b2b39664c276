/*
 * Checks that a moment is written as local time with its UTC offset, read back as the same moment,
 * and that text in other forms gives an empty result. Offsets are in minutes, positive to the
 * east.
 */
#include "platform/services/DateText.h"

#include <gtest/gtest.h>

#include "support/LocaleGuard.h"

namespace {

using eng::DateText::format;
using eng::DateText::parse;
using namespace std::chrono;

const auto kMoment = sys_days(year(2026) / 12 / 30) + hours(6) + minutes(5) + seconds(9);

TEST(DateText, writes_local_time_with_its_offset_and_reads_back_the_same_moment) {
    // An offset of -330 takes 5:30 off 06:05:09 and gives 00:35:09; -420 goes past midnight into
    // the 29th.
    const std::pair<int, const char*> cases[] = {
        {0, "2026-12-30T06:05:09+00:00"}, {60, "2026-12-30T07:05:09+01:00"}, {-330, "2026-12-30T00:35:09-05:30"},
        {-420, "2026-12-29T23:05:09-07:00"}, {540, "2026-12-30T15:05:09+09:00"}};
    for (const auto& [offset, text] : cases) {
        EXPECT_EQ(format(kMoment, offset), text) << offset;
        EXPECT_EQ(parse(text), kMoment) << text;
    }
    EXPECT_EQ(parse("2026-12-30T06:05:09Z"), kMoment);
}

TEST(DateText, the_system_zone_round_trips_whatever_the_locale) {
    testing_support::LocaleGuard german("de_DE.UTF-8");
    // The text holds whole seconds, so a fraction left in `now` would make the comparison fail.
    const auto now = floor<seconds>(system_clock::now());
    EXPECT_EQ(parse(format(now)), now);
}

TEST(DateText, any_other_form_reads_as_nothing) {
    // Among these, February 30 and hour 24 have the right shape but are out of range.
    for (const char* text : {"", "12/30/2026 06:05:09", "30.12.2026 06:05:09", "2026-12-30 06:05:09+00:00",
                             "2026-12-30T06:05:09", "2026-02-30T06:05:09+00:00", "2026-12-30T24:00:00+00:00",
                             "2026-12-30T06:05:09+00:00x", "2026-12-30T06:05:09+0100", "2026-1X-30T06:05:09Z"})
        EXPECT_FALSE(parse(text).has_value()) << text;
}

} // namespace
