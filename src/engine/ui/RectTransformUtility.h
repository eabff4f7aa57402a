#pragma once
// Screen points (pixels, origin bottom left) against rect transforms. `camera` is the camera
// the rect's canvas is drawn through; nullptr for an overlay canvas (world units are pixels).
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    // The point in the rect's local space (on its plane), or nullopt when the rect's plane
    // cannot be reached (a zero scale).
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                                     const Camera* camera);
    static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint, const Camera* camera);
    // The rect's bounds on screen (pixels, bottom left).
    static Rect ScreenRect(RectTransform* rect, const Camera* camera);
};

}  // namespace engine
