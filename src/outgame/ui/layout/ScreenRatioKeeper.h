#pragma once
// Keeps a camera's content at a fixed aspect by letterboxing its viewport.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Camera;
}  // namespace engine

// Letterboxes a camera to a fixed aspect (aspectVec: width, height) every frame: bars left and
// right on a screen wider than the target, above and below otherwise.
class AspectKeeper : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Camera> targetCamera;
    engine::Vector2 aspectVec{9.0f, 16.0f};

    // The viewport for a target aspect on a screen aspect (both width / height).
    static engine::Rect ViewportFor(float targetAspect, float screenAspect);

  protected:
    void Update() override;
};
