#pragma once
// The time tests' points in time as calendar dates and clock times, in Japan's time and in UTC.
#include <chrono>

#include "core/time/DateTimeKinds.h"

namespace timetest {

inline JstDateTime Jst(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    return JstDateTime(
        (local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s}).time_since_epoch());
}

inline UtcDateTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    return UtcDateTime(sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s});
}

}  // namespace timetest
