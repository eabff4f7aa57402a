/*
 * Spaces taps by real time; in both checks true means refused.
 */
#include "core/device/TouchIntervalManager.h"

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"

bool TouchIntervalManager::CheckInterval() {
    const float now = engine::Time::realtimeSinceStartup();
    // With the 1 s interval, a tap accepted at 10.0 refuses one at 10.6 and accepts one at 11.0.
    // Before the first tap the sum is still minus infinity, so the test passes.
    if (now >= lastTouchTime + onClickInterval) {
        lastTouchTime = now;
        return false;
    }
    engine::Debug::Log(
        fmt::format("[TouchInterval] Tap refused: {:.3f} s after the last accepted tap (interval {} s)",
                    now - lastTouchTime, onClickInterval));
    return true;
}

bool TouchIntervalManager::CheckSharedInterval() {
    if (TouchIntervalManager* manager = Instance()) return manager->CheckInterval();
    // Static, so the warning is logged once per run and not at each tap.
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Debug::LogWarning(
            "[TouchInterval] No TouchIntervalManager in the loaded scenes; taps are not spaced.");
    }
    return false;
}
