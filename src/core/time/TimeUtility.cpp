/*
 * Reads the installed clock and converts between kinds of time. JstNow is UtcNow shifted by a
 * fixed nine hours, and the period and date-change checks are built on it, while device-local
 * times go through the C library's zone rules. CheckChangeDate is the one function here that also
 * writes to the clock.
 */
#include "core/time/TimeUtility.h"

#include <time.h>

#include <algorithm>

#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/time/DateTimeContext.h"

using namespace std::chrono;

JstClock::time_point JstClock::now() {
    return TimeUtility::JstNow();
}

UtcDateTime TimeUtility::UtcNow() {
    return Installed<DateTimeContext>::Get()->UtcNow();
}

LocalDateTime TimeUtility::LocalNow() {
    return Installed<DateTimeContext>::Get()->LocalNow();
}

JstDateTime TimeUtility::JstNow() {
    return UtcToJst(UtcNow());
}

JstDateTime TimeUtility::UtcToJst(UtcDateTime utcDateTime) {
    return JstDateTime(utcDateTime.time_since_epoch() + JstOffset);
}

UtcDateTime TimeUtility::JstToUtc(JstDateTime jstDateTime) {
    return UtcDateTime(jstDateTime.time_since_epoch() - JstOffset);
}

LocalDateTime TimeUtility::UtcToLocal(UtcDateTime utcDateTime) {
    // Rounding down, not toward zero, keeps instants before 1970 in their own second: -0.5 s
    // becomes -1.
    const time_t whole = floor<seconds>(utcDateTime).time_since_epoch().count();
    tzset();  // take a changed TZ into account
    tm local{};
    if (localtime_r(&whole, &local) == nullptr) return LocalDateTime(utcDateTime.time_since_epoch());
    // Reading the local fields back as if they were UTC leaves the zone's offset at that instant,
    // daylight saving included: 09:00 local for 00:00 UTC gives 32400 s. Adding it to the
    // unrounded input keeps the microseconds.
    const seconds offset(timegm(&local) - whole);
    return LocalDateTime(utcDateTime.time_since_epoch() + offset);
}

LocalDateTime TimeUtility::JstToLocal(JstDateTime jstDateTime) {
    return UtcToLocal(JstToUtc(jstDateTime));
}

JstDateTime TimeUtility::GetJst(std::int64_t unixTime) {
    // Unix seconds of 0001-01-01 00:00:00 and 9999-12-31 23:59:59 UTC: the range of the date-time
    // kinds. Far-off sentinels stop there instead of overflowing the microsecond count.
    constexpr std::int64_t kFirst = -62135596800;
    constexpr std::int64_t kLast = 253402300799;
    return UtcToJst(UnixEpochUtc + seconds(std::clamp(unixTime, kFirst, kLast)));
}

std::int64_t TimeUtility::GetUnixTime(UtcDateTime dateTime) {
    return duration_cast<seconds>(dateTime - UnixEpochUtc).count();
}

std::int64_t TimeUtility::GetUnixTimeNow() {
    return GetUnixTime(UtcNow());
}

bool TimeUtility::CheckExpired(std::int64_t unixStartTime, std::int64_t unixEndTime) {
    const JstDateTime now = JstNow();
    // The end is excluded, so of two periods that share a boundary only the later one is current
    // at that second.
    return GetJst(unixStartTime) <= now && now < GetJst(unixEndTime);
}

bool TimeUtility::CheckChangeDate() {
    DateTimeContext& context = *Installed<DateTimeContext>::Get();
    if (!context.HasSyncedServerTime()) {
        context.UpdateLastCheckDate();
        return false;
    }
    // Days are cut in JST, where midnight is 15:00 UTC: checks at 14:59 and 15:01 UTC fall on
    // different dates.
    const auto lastCheckDate = floor<days>(UtcToJst(context.LastCheckDateTimeUtc()));
    const auto today = floor<days>(JstNow());
    const bool changed = lastCheckDate != today;
    // Published before the new check is recorded, so code run by Publish can still read the
    // previous check time.
    if (changed) ExceptionHandler<KorvoCriticalException>::Publish(ChangedDateException());
    context.UpdateLastCheckDate();
    return changed;
}
