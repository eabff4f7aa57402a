#pragma once
// The loading progress bar of the quest's start: it moves towards its target by at most 0.005 a
// frame, never past it, and shows a target of 1 at once; each change goes to the gauge.
#include <functional>

#include "engine/task/Task.h"

namespace engine {
class Component;
}

class ProgressBarInformation {
  public:
    static constexpr float Step = 0.005f;

    float TargetRate = 0.0f;
    float CurrentRate = 0.0f;

    // Rates 0, the gauge set to 0, and the per-frame loop started; the loop is bound to the owner
    // (it ends with it), which holds the bar.
    void Setup(engine::Component& owner, std::function<void(float)> showOnGauge);
    // One frame of the loop: the new CurrentRate; true when it changed.
    bool Advance();
    bool IsDone() const { return CurrentRate >= 1.0f; }

  private:
    static engine::Task<void> ProgressAsync(engine::Component& owner, ProgressBarInformation& bar);

    std::function<void(float)> showOnGauge_;
};
