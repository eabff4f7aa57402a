#pragma once
// What the transport needs of the maintenance timer: every successful answer announces the next
// maintenance start.
#include <cstdint>

class IMaintenanceSchedule {
  public:
    virtual ~IMaintenanceSchedule() = default;
    // Replaces the pending maintenance wait: Unix seconds of the start, 0 for none.
    virtual void UpdateMaintenanceTime(std::int64_t maintenanceUnixTime) = 0;
};
