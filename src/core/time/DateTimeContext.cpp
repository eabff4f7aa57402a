/*
 * Derives the current time from an anchor, a UTC time paired with a real-time reading, by adding
 * the real time that has passed since. UpdateServerTime replaces both halves together; moving one
 * alone would shift UtcNow and LocalNow.
 */
#include "core/time/DateTimeContext.h"

#include <cmath>
#include <utility>

#include "core/time/TimeUtility.h"
#include "engine/loop/Time.h"

using namespace std::chrono;

namespace {

std::function<double()>& RealtimeSource() {
    // Being local to the function, the source is built on first call, before any use of it.
    static std::function<double()> source;
    return source;
}

constexpr UtcDateTime kZeroDateTime{sys_days{year{1} / January / 1}};

}  // namespace

DateTimeContext::DateTimeContext()
    : lastSyncedServerTimeUtc_(floor<DateTimeDuration>(system_clock::now())),
      lastCheckDateTimeUtc_(kZeroDateTime) {}

DateTimeContext* engine::InstalledDefault<DateTimeContext>::Get() {
    static DateTimeContext clock;
    return &clock;
}

double DateTimeContext::RealtimeSinceStartup() {
    const std::function<double()>& source = RealtimeSource();
    return source ? source() : engine::Time::realtimeSinceStartup();
}

void DateTimeContext::SetRealtimeSource(std::function<double()> source) {
    RealtimeSource() = std::move(source);
}

milliseconds DateTimeContext::ElapsedSeconds() const {
    // Both readings are narrowed to float alike, so an unchanged reading gives exactly 0; 12.5
    // against 10.25 gives 2.25, hence 2250 ms.
    const float elapsed = static_cast<float>(RealtimeSinceStartup()) - lastSyncedTickCount_;
    return milliseconds(std::llround(static_cast<double>(elapsed) * 1000.0));
}

UtcDateTime DateTimeContext::UtcNow() const {
    return lastSyncedServerTimeUtc_ + ElapsedSeconds();
}

LocalDateTime DateTimeContext::LocalNow() const {
    return TimeUtility::UtcToLocal(lastSyncedServerTimeUtc_) + ElapsedSeconds();
}

void DateTimeContext::UpdateServerTime(JstDateTime timestampJST) {
    lastSyncedServerTimeUtc_ = TimeUtility::JstToUtc(timestampJST);
    lastSyncedTickCount_ = static_cast<float>(RealtimeSinceStartup());
    // The sync counts as a date check, so the next CheckChangeDate compares against the server's
    // date.
    lastCheckDateTimeUtc_ = lastSyncedServerTimeUtc_;
    hasSyncedServerTime_ = true;
}

void DateTimeContext::UpdateLastCheckDate() {
    lastCheckDateTimeUtc_ = UtcNow();
}
