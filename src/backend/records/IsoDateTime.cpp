/*
 * Converts between ISO 8601 text and JstDateTime, which counts microseconds of Japanese wall-clock
 * time. Parsing moves one position through the text with two small helpers, checks the values,
 * shifts the clock from its written zone to JST and then checks the year range. Formatting goes
 * the other way and ends with +09:00, so parsing its output applies no shift.
 */
#include "backend/records/IsoDateTime.h"

#include <chrono>
#include <cstdio>

#include "core/time/TimeUtility.h"

namespace KorvoFunctionApp {

namespace {

using namespace std::chrono;

// Reads exactly `count` decimal digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, int count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        // Only plain digits pass, so signs and spaces fail. On failure pos stays put, but value
        // may hold a partial number.
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// Bounds of the accepted JST range, first included and end excluded, which keeps years within the
// four digits that the formatter writes.
const local_days kFirstDay = local_days{year{1} / 1 / 1};
const local_days kEndDay = local_days{year{10000} / 1 / 1};

}  // namespace

std::optional<JstDateTime> ParseIsoDateTimeAsJst(std::string_view text) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
        !Digits(text, pos, 2, h) || !Expect(text, pos, ':') || !Digits(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, s))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years: 2024-02-29 passes and 2023-02-29 fails. Year 0
    // needs its own test because chrono accepts it. A leap second written as 60 is refused.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;

    microseconds fraction{0};
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        long long scaled = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++digits > 9) return std::nullopt;
            // Digits seven to nine are accepted but cut off, not rounded: .1234567 gives 123456
            // microseconds. A tenth digit fails the parse.
            if (digits <= 6) scaled = scaled * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Pads short fractions to microseconds, so .5 becomes 500000.
        for (int i = digits; i < 6; ++i)
            scaled *= 10;
        fraction = microseconds{scaled};
    }

    // Stays empty when the text has no zone; the clock time is then taken as JST already.
    std::optional<minutes> offset;
    if (pos < text.size()) {
        const char zone = text[pos++];
        if (zone == 'Z') {
            offset = minutes{0};
        } else if (zone == '+' || zone == '-') {
            int oh = 0, om = 0;
            if (!Digits(text, pos, 2, oh)) return std::nullopt;
            if (pos < text.size()) {
                // The result is ignored on purpose, which makes the colon optional: +09:00, +0900
                // and +09 all pass, while +09: fails on the missing minutes.
                Expect(text, pos, ':');
                if (!Digits(text, pos, 2, om)) return std::nullopt;
            }
            if (oh > 23 || om > 59) return std::nullopt;
            // The sign covers hours and minutes together, so -03:30 becomes -210 minutes.
            offset = minutes{(zone == '-' ? -1 : 1) * (oh * 60 + om)};
        } else {
            return std::nullopt;
        }
    }
    if (pos != text.size()) return std::nullopt;

    // The clock time as written, then moved from its zone to JST.
    microseconds wall = duration_cast<microseconds>(local_days{date}.time_since_epoch() + hours{h} +
                                                    minutes{mi} + seconds{s}) +
                        fraction;
    // 20:00 with Z becomes 05:00 the next day, since JST is nine hours ahead of UTC.
    if (offset) wall += duration_cast<microseconds>(TimeUtility::JstOffset - *offset);
    // Tested after the shift, which can itself leave the range: 9999-12-31T20:00:00Z lands in year
    // 10000 and fails.
    if (wall < kFirstDay.time_since_epoch() || wall >= kEndDay.time_since_epoch()) return std::nullopt;
    return JstDateTime{wall};
}

std::string FormatJstIsoDateTime(JstDateTime value) {
    const auto wall = local_time<microseconds>{value.time_since_epoch()};
    // Rounds down, not toward zero, so times before 1970 keep a non-negative time of day: one
    // second before the epoch gives 1969-12-31 and 23:59:59.
    const local_days dayPoint = floor<days>(wall);
    const year_month_day date{dayPoint};
    const hh_mm_ss<microseconds> time{wall - dayPoint};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    std::string result = text;
    // A whole second gets no fraction. Otherwise zeros are padded on the left, so 5000
    // microseconds is written .005000.
    if (const long long micros = time.subseconds().count(); micros != 0) {
        std::snprintf(text, sizeof text, ".%06lld", micros);
        result += text;
    }
    result += "+09:00";
    return result;
}

}  // namespace KorvoFunctionApp
