#pragma once
// The JST game clock held still at a chosen unix time for a test's life: real time stands still
// and each Set stamps the clock as a server response would.
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/time/DateTimeContext.h"
#include "core/time/TimeUtility.h"

namespace masterdatatest {

// 2030-01-01 00:00 JST: inside the running periods of the sample rows.
inline constexpr long long kSampleNow = 1893423600;

class ManualGameClock {
  public:
    explicit ManualGameClock(std::int64_t unixTime = 0) {
        DateTimeContext::SetRealtimeSource([] { return 100.0; });
        Set(unixTime);
    }
    ~ManualGameClock() { DateTimeContext::SetRealtimeSource({}); }
    ManualGameClock(const ManualGameClock&) = delete;
    ManualGameClock& operator=(const ManualGameClock&) = delete;

    // The game clock now reads `unixTime` (seconds since 1970-01-01 UTC).
    void Set(std::int64_t unixTime) {
        Installed<DateTimeContext>::Get()->UpdateServerTime(TimeUtility::GetJst(unixTime));
    }

  private:
    Installed<DateTimeContext>::Scope clockInstall_{std::make_shared<DateTimeContext>()};
};

}  // namespace masterdatatest
