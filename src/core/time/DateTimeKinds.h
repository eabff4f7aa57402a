#pragma once
// The date-time kinds of the game clock. All count microseconds, so year 1 to year 9999 fit.
//
//   UtcDateTime    an instant in UTC.
//   JstDateTime    a clock time in Japan Standard Time (UTC+9, no daylight saving): business days,
//                  periods and saved dates of the game are JST clock times.
//   LocalDateTime  a clock time in the device's time zone, for display.
//
// The kinds do not convert into one another implicitly; TimeUtility converts between them.
#include <chrono>

using DateTimeDuration = std::chrono::microseconds;
using UtcDateTime = std::chrono::sys_time<DateTimeDuration>;
using LocalDateTime = std::chrono::local_time<DateTimeDuration>;

// The clock of JST clock times. now() reads the game clock (TimeUtility::JstNow), not the device.
struct JstClock {
    using duration = DateTimeDuration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<JstClock, duration>;
    static constexpr bool is_steady = false;
    static time_point now();
};

using JstDateTime = JstClock::time_point;
