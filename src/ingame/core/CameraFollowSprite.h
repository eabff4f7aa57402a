#pragma once
// A sprite fixed to the screen that grows and shrinks with the camera's zoom: after the camera
// has moved, it stands 1 in front of the main camera, scaled by the camera's orthographic size
// over the size it had at the start.
#include "engine/object/ObjectRef.h"
#include "engine/render/Camera.h"
#include "ingame/core/CameraAfterUpdate.h"

class CameraFollowSprite : public CameraAfterUpdateObject {
  public:
    engine::ObjectRef<engine::Camera> mainCamera;
    float originalSize = 0.0f;

    void UpdateAfterCamera() override;

  protected:
    void Start() override;
};
