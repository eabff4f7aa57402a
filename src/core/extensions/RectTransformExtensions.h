#pragma once
// Waits until a UI element can be drawn; places a transform that may be a rect transform.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class RectTransformExtensions {
  public:
    // Ends at once when the transform or a canvas above it is missing. Otherwise waits frame by
    // frame (Update, counting game time) until the element's object is active in hierarchy and the
    // canvas is active and enabled, or timeoutSeconds have passed, then extraFrames more frames.
    // Ends early when the element is destroyed.
    static engine::Task<void> WaitUntilReadyForRender(engine::RectTransform* rectTransform, int extraFrames,
                                                      float timeoutSeconds);
    // Puts the transform at a local position; a rect transform is moved through its anchored
    // position, from which it writes its local position (the z as given).
    static void SetLocalPosition(engine::Transform& transform, engine::Vector3 position);
    // The same at a world position (through the parent's space).
    static void SetPosition(engine::Transform& transform, engine::Vector3 position);
};
