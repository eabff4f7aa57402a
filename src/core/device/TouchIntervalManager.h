#pragma once
// The shared tap interval of guarded buttons, tabs and footer toggles: a tap is accepted only
// when at least onClickInterval seconds of real time have passed since the last accepted tap of
// any of them; only an accepted tap restarts the interval.
#include <limits>

#include "core/singletons/SingletonScenode.h"

class TouchIntervalManager : public SingletonScenode<TouchIntervalManager> {
  public:
    // Seconds.
    float onClickInterval = 1.0f;

    // false: the tap is accepted (and recorded); true: too soon, refuse it.
    bool CheckInterval();

    // The shared check: the manager's answer, or false (accepted) when the scene has none.
    static bool CheckSharedInterval();

  private:
    // Real time since start-up of the last accepted tap; none yet: the first tap is accepted,
    // even within the interval's first second.
    float lastTouchTime = -std::numeric_limits<float>::infinity();
};
