#pragma once
// Plays a sprite-animator state and waits for it to have played once.
#include <string>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class SpriteAnimator;
}

class AnimatorExtensions {
  public:
    // Plays stateName on layer from normalized time 0, waits one frame, then waits the length of
    // the layer's current state in game time (scaled). Cancellable; ends at once without an
    // animator.
    static engine::Task<void> PlayAndWaitAsync(engine::SpriteAnimator* animator, std::string stateName,
                                               int layer, engine::CancellationToken ct);
};
