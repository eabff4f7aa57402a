#pragma once
// A rectangular clip: while enabled (on an active object), the graphics of its object and of
// everything below it are drawn only inside its rect on screen (rotation not taken into account).
// Clips inside clips intersect; a disabled one clips nothing. Drawing only: pointers still hit
// the clipped parts.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Transform;

class RectMask2D : public UIBehaviour {
  public:
    // The clip below `transform`'s object, `inherited` being the clip above it: the device rect
    // (pixels, origin top left, for an output `outputHeight` high) of the object's enabled mask
    // intersected with `inherited`; `inherited` when the object has none.
    static std::optional<Rect> ClipAt(Transform* transform, const Camera* camera, float outputHeight,
                                      std::optional<Rect> inherited);
};

}  // namespace engine
