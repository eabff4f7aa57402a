#pragma once
// Vibration through the device's vibrator (Installed<engine::IVibrationService>), while Enabled.
// Enabled follows the player's setting: the title and the game settings set it.
#include <cstdint>

class VibrationManager {
  public:
    static inline bool Enabled = false;

    // A 50 ms pulse, when the device can vibrate.
    static void ShortVibration();
    // The vibrator for `milliseconds`; from 1000 ms on also the engine's handheld vibration.
    static void Vibrate(std::int64_t milliseconds);
    // The system sound that goes with a short vibration: none.
    static void PlaySystemSound() {}
};
