/*
 * Drives the device's vibrator; the player's setting is checked in Vibrate, which ShortVibration
 * also goes through, so both obey it.
 */
#include "core/device/VibrationManager.h"

#include "engine/platform/VibrationService.h"

void VibrationManager::ShortVibration() {
    if (!engine::Installed<engine::IVibrationService>::Get()->SupportsVibration()) return;
    PlaySystemSound();
    Vibrate(50);
}

void VibrationManager::Vibrate(std::int64_t milliseconds) {
    if (!Enabled) return;
    engine::IVibrationService& vibration = *engine::Installed<engine::IVibrationService>::Get();
    vibration.Vibrate(milliseconds);
    if (milliseconds > 999) vibration.HandheldVibrate();
}
