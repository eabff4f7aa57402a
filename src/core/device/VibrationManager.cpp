#include "core/device/VibrationManager.h"

#include "engine/platform/DeviceServices.h"

void VibrationManager::ShortVibration() {
    if (!engine::DeviceServices::Vibration().SupportsVibration()) return;
    PlaySystemSound();
    Vibrate(50);
}

void VibrationManager::Vibrate(std::int64_t milliseconds) {
    if (!Enabled) return;
    engine::IVibrationService& vibration = engine::DeviceServices::Vibration();
    vibration.Vibrate(milliseconds);
    if (milliseconds > 999) vibration.HandheldVibrate();
}
