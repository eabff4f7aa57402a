#pragma once
// Waits for the maintenance start the back end announces with every answer. At that time on the
// game clock (the server-synced clock, not the device's), it waits until the out-game scene shows,
// testing every 5 s of real time, then shows the small maintenance popup and, once it is closed,
// destroys every popup and returns to the title. At most one wait exists: each announcement
// replaces it, and 0 cancels it. Battles, the title and loading are never interrupted.
//
// Main thread only. The wait is not bound to any object: it ends quietly when cancelled.
#include <cstdint>
#include <memory>

#include "backend/core/IMaintenanceSchedule.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class MaintenanceTimer : public IMaintenanceSchedule {
  public:
    static constexpr float RetryIntervalSeconds = 5.0f;
    static constexpr const char* kMaintenanceTextKey = "KEY_MAINTENANCE_GO_TO_TITILE";

    ~MaintenanceTimer() override;

    void UpdateMaintenanceTime(std::int64_t maintenanceUnixTime) override;
    // True while a wait is pending.
    bool IsWaiting() const { return _internalCts != nullptr; }

  private:
    static engine::Task<void> WaitAndHandleMaintenanceAsync(std::int64_t maintenanceUnixTime,
                                                            engine::CancellationToken ct);
    void CancelPending();

    std::unique_ptr<engine::CancellationTokenSource> _internalCts;
};

// The process's maintenance timer, created on first use.
class MaintenanceTimerProvider {
  public:
    static MaintenanceTimer& Get();
    // The same timer, for those that keep it (the back end's transport).
    static std::shared_ptr<MaintenanceTimer> GetShared();
    // Cancels the timer's wait and forgets it; the next Get() creates a new one (tests).
    static void Reset();

  private:
    static std::shared_ptr<MaintenanceTimer>& Context();
};
