#pragma once
// The device's vibrator: the vibrator service of the platform bridge and the engine's own
// handheld vibration. Main thread only.
#include <cstdint>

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

}  // namespace engine
