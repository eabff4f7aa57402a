#pragma once
// The loading overlay of scene changes as the screens above the start-up see it: the home screen
// closes it once it is set up. The start-up's overlay installs itself (Installed<ILoadingOverlay>)
// while it lives; with none installed there is nothing to close.
#include "engine/task/Task.h"

class ILoadingOverlay {
  public:
    virtual ~ILoadingOverlay() = default;
    // Completes at once when the overlay is not open; fadeIn: the screen fades in afterwards.
    virtual engine::Task<void> Close(bool fadeIn) = 0;
};
