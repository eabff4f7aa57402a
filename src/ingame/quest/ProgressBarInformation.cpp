/*
 * Moves a shown rate towards a target that other code sets, with Setup starting a loop that calls
 * Advance once a frame until CurrentRate reaches 1.
 */
#include "ingame/quest/ProgressBarInformation.h"

#include <algorithm>

#include "engine/object/Component.h"
#include "engine/task/Waits.h"

void ProgressBarInformation::Setup(engine::Component& owner, std::function<void(float)> showOnGauge) {
    TargetRate = 0.0f;
    CurrentRate = 0.0f;
    showOnGauge_ = std::move(showOnGauge);
    if (showOnGauge_) showOnGauge_(0.0f);
    ProgressAsync(owner, *this).Forget();
}

bool ProgressBarInformation::Advance() {
    if (TargetRate >= 1.0f) {
        CurrentRate = 1.0f;
        return true;
    }
    if (CurrentRate < TargetRate) {
        // The min stops the last step at the target: for 0.012 the rates run 0.005, 0.010, 0.012,
        // after which Advance returns false.
        CurrentRate = std::min(TargetRate, CurrentRate + Step);
        return true;
    }
    return false;
}

engine::Task<void> ProgressBarInformation::ProgressAsync(engine::Component&, ProgressBarInformation& bar) {
    while (bar.CurrentRate < 1.0f) {
        if (bar.Advance() && bar.showOnGauge_) bar.showOnGauge_(bar.CurrentRate);
        co_await engine::NextFrame();
    }
}
