/*
 * Converts between system-clock moments and fixed-width date text. Both directions treat local
 * time as UTC plus the offset: formatting adds the offset before splitting the moment into fields,
 * and parsing subtracts it after joining them. The overload without an offset asks the system for
 * the zone's offset at that moment and passes it on.
 */
#include "platform/services/DateText.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace eng::DateText {

namespace {

using namespace std::chrono;

// Requires plain digits first because from_chars alone would take "-1" or stop early at "1x" and
// still report success.
bool number(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + at, text.data() + at + digits, out).ec == std::errc();
}

bool sign(std::string_view text, std::size_t at, char expected) { return at < text.size() && text[at] == expected; }

} // namespace

std::string format(TimePoint moment, int offsetMinutes) {
    // Floors rather than truncates, so moments before 1970 also round to the earlier second and,
    // below, to the earlier day.
    const auto local = floor<seconds>(moment) + minutes(offsetMinutes);
    const auto day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{local - day};
    // The sign is printed separately, so the division works on the absolute value: -90 gives
    // "-01:30".
    const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::string format(TimePoint moment) {
    const std::time_t t = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&t, &local);
    return format(moment, static_cast<int>(local.tm_gmtoff / 60));
}

std::optional<TimePoint> parse(std::string_view text) {
    int y, mo, d, h, mi, s;
    if (!number(text, 0, 4, y) || !sign(text, 4, '-') || !number(text, 5, 2, mo) || !sign(text, 7, '-') ||
        !number(text, 8, 2, d) || !sign(text, 10, 'T') || !number(text, 11, 2, h) || !sign(text, 13, ':') ||
        !number(text, 14, 2, mi) || !sign(text, 16, ':') || !number(text, 17, 2, s))
        return std::nullopt;
    int offsetMinutes = 0;
    // The date and time fill 19 characters, so "Z" makes 20 and "+HH:MM" makes 25; checking the
    // exact size rejects trailing text and guards text[19].
    if (text.size() == 20 && text[19] == 'Z') {
        offsetMinutes = 0;
    } else {
        int oh, om;
        if (text.size() != 25 || (text[19] != '+' && text[19] != '-') || !number(text, 20, 2, oh) ||
            !sign(text, 22, ':') || !number(text, 23, 2, om) || oh > 23 || om > 59)
            return std::nullopt;
        offsetMinutes = (oh * 60 + om) * (text[19] == '-' ? -1 : 1);
    }
    const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Must come before sys_days, which would turn 30 February into a day in March.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const auto local = sys_days(ymd) + hours(h) + minutes(mi) + seconds(s);
    return TimePoint(local - minutes(offsetMinutes));
}

} // namespace eng::DateText
