#pragma once
// The device's vibrator: the vibrator service of the platform bridge and the engine's own
// handheld vibration. Main thread only.
#include <cstdint>

#include "engine/services/Installed.h"

namespace engine {

class IVibrationService {
  public:
    virtual ~IVibrationService() = default;

    virtual bool SupportsVibration() const = 0;
    // The vibrator service, for `milliseconds`.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // The engine's handheld vibration (a fixed short pulse).
    virtual void HandheldVibrate() = 0;
};

// The desktop service until another one is installed.
template <>
struct InstalledDefault<IVibrationService> {
    static IVibrationService* Get();
};

}  // namespace engine
