#pragma once
// A component that moves after the player camera has moved in a late update: the camera's
// after-update manager calls UpdateAfterCamera on those of its direct children.
#include "engine/object/Behaviour.h"

class CameraAfterUpdateObject : public engine::Behaviour {
  public:
    virtual void UpdateAfterCamera() {}
};
