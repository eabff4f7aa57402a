#pragma once
// The static face of the game clock (DateTimeContext) and the conversions between UTC instants,
// JST clock times, device-local clock times and unix seconds.
//
// UtcNow and JstNow follow the server-synced clock, so a change of the device's clock or zone
// after start-up does not move them. Only the device-local conversions read the device's zone
// (the TZ environment variable, read again at each conversion). Main thread only.
#include <chrono>
#include <cstdint>

#include "core/time/DateTimeKinds.h"

class TimeUtility {
  public:
    static constexpr UtcDateTime UnixEpochUtc{};  // 1970-01-01 00:00:00 UTC
    static constexpr std::chrono::hours JstOffset{9};

    static UtcDateTime UtcNow();
    static LocalDateTime LocalNow();
    static JstDateTime JstNow();

    // The same instant as a JST clock time.
    static JstDateTime UtcToJst(UtcDateTime utcDateTime);
    // The instant of a JST clock time.
    static UtcDateTime JstToUtc(JstDateTime jstDateTime);
    // The instant as a clock time of the device's zone.
    static LocalDateTime UtcToLocal(UtcDateTime utcDateTime);
    // A JST clock time as a clock time of the device's zone.
    static LocalDateTime JstToLocal(JstDateTime jstDateTime);

    // The JST clock time `unixTime` seconds after UnixEpochUtc; values outside years 1 to 9999
    // (UTC) give the first or last second of that range.
    static JstDateTime GetJst(std::int64_t unixTime);
    // Whole seconds from UnixEpochUtc to the instant, truncated toward zero.
    static std::int64_t GetUnixTime(UtcDateTime dateTime);
    static std::int64_t GetUnixTimeNow();

    // Whether now lies in the half-open period: GetJst(unixStartTime) <= JstNow < GetJst(unixEndTime).
    // (True means the period is current; every period of master data is tested with it.)
    static bool CheckExpired(std::int64_t unixStartTime, std::int64_t unixEndTime);

    // The date-change rule: compares the JST date of the last check with the JST date now; when
    // they differ, publishes a ChangedDateException to the critical-exception hub. In every case
    // records the check. Returns whether the dates differed. Before the clock has received any
    // server time there is no date to compare against: the check is recorded and reports no
    // change. It never throws on its own account.
    static bool CheckChangeDate();
};
