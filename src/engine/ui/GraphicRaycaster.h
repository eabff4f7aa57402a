#pragma once
// The UI hit test: the graphics under a screen point (pixels, bottom left), topmost first (the
// reverse of the draw order: later canvases, then later in hierarchy). Only active, enabled
// graphics with raycastTarget whose canvas groups let raycasts through are hit.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Graphic;
class GameObject;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

class GraphicRaycaster {
  public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine
