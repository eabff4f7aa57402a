#pragma once
// The process-wide game clock. It follows the back end's time, not the device's wall clock: each
// server response stamps the clock with the server's JST time, and between responses the clock
// adds the engine's real time passed since that stamp. Until the first response it runs from the
// device's UTC time at creation plus the real time since start-up.
//
// Main thread only; reached through Installed<DateTimeContext> (the process's clock, created on
// first use, until a test installs its own) and TimeUtility.
#include <chrono>
#include <functional>

#include "core/singletons/Installed.h"
#include "core/time/DateTimeKinds.h"

class DateTimeContext {
  public:
    DateTimeContext();

    // Real time since the last sync: the engine's real time now minus the real time of the sync,
    // subtracted in float seconds and rounded to whole milliseconds.
    std::chrono::milliseconds ElapsedSeconds() const;
    // LastSyncedServerTimeUtc + ElapsedSeconds.
    UtcDateTime UtcNow() const;
    // LastSyncedServerTimeUtc in the device's zone + ElapsedSeconds.
    LocalDateTime LocalNow() const;

    // Stamps the clock with the server's JST time: the last sync becomes that instant at the
    // engine's real time now, and so does the last date check.
    void UpdateServerTime(JstDateTime timestampJST);
    // Records a date check at UtcNow.
    void UpdateLastCheckDate();

    UtcDateTime LastSyncedServerTimeUtc() const { return lastSyncedServerTimeUtc_; }
    // The moment of the last date check or sync; year 1, January 1, 00:00 until either happens.
    UtcDateTime LastCheckDateTimeUtc() const { return lastCheckDateTimeUtc_; }
    void SetLastCheckDateTimeUtc(UtcDateTime value) { lastCheckDateTimeUtc_ = value; }
    // True once a server time has been received.
    bool HasSyncedServerTime() const { return hasSyncedServerTime_; }

    // The engine's real time since start-up, in seconds, as the clock reads it.
    static double RealtimeSinceStartup();
    // Replaces the source of real time (tests drive it by hand); an empty function restores the
    // default, the engine's real time since start-up.
    static void SetRealtimeSource(std::function<double()> source);

  private:
    float lastSyncedTickCount_ = 0.0f;
    UtcDateTime lastSyncedServerTimeUtc_;
    UtcDateTime lastCheckDateTimeUtc_;
    bool hasSyncedServerTime_ = false;
};

// The process's clock, created on first use.
template <>
struct engine::InstalledDefault<DateTimeContext> {
    static DateTimeContext* Get();
};
