#pragma once
// The UI hit test: the graphics under a screen point (pixels, bottom left), topmost first (the
// reverse of the draw order: later canvases, then later in hierarchy). Only active, enabled
// graphics with raycastTarget whose canvas groups let raycasts through are hit.
//
// As a component on a canvas's object it switches hits on that canvas: a canvas whose raycaster
// is disabled (or whose object is inactive) is not hit, nor anything below it. A canvas without
// a raycaster is hit.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Graphic;
class GameObject;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

class GraphicRaycaster : public Behaviour {
  public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine
