#pragma once
// Waits until a UI element can be drawn.
#include "engine/task/Task.h"

namespace engine {
class RectTransform;
}

class RectTransformExtensions {
  public:
    // Ends at once when the transform or a canvas above it is missing. Otherwise waits frame by
    // frame (Update, counting game time) until the element's object is active in hierarchy and the
    // canvas is active and enabled, or timeoutSeconds have passed, then extraFrames more frames.
    // Ends early when the element is destroyed.
    static engine::Task<void> WaitUntilReadyForRender(engine::RectTransform* rectTransform, int extraFrames,
                                                      float timeoutSeconds);
};
