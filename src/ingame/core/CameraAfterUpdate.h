#pragma once
// Objects placed after the camera has moved: the player camera calls
// CameraAfterUpdateManager::UpdateChilden in its late update, which runs UpdateAfterCamera on the
// CameraAfterUpdateObject of each direct child, in child order.
#include "core/singletons/SingletonScenode.h"

class CameraAfterUpdateObject : public engine::Behaviour {
  public:
    virtual void UpdateAfterCamera() {}
};

class CameraAfterUpdateManager : public SingletonScenode<CameraAfterUpdateManager> {
  public:
    void UpdateChilden();
    // Destroys every child.
    void ClearChilden();
};
