#pragma once
// The main camera's follower. Partial: the map's calls (focus the current player, reset the
// completion, the map's camera size as the visible width); following the player comes with it.
// Each late update it places the objects that follow the camera (CameraAfterUpdateManager).
#include "engine/object/Behaviour.h"

class PlayerCamera : public engine::Behaviour {
  public:
    // Clears the focus object: the camera follows the current player.
    void SetForcusCurrentPlayer() { hasFocusObject = false; }
    // The next update places the camera without its smoothing.
    void ResetCompletion() { resetCompletion = true; }
    // The size is the visible width: the camera's orthographic size becomes size x 0.5 / aspect.
    void SetMapCameraSize(float size);
    void ResetMapCameraSize() { SetMapCameraSize(mapCameraSize); }

    float MapCameraSize() const { return mapCameraSize; }
    float CurrentSize() const { return currentSize; }
    bool IsResetCompletion() const { return resetCompletion; }
    bool HasFocusObject() const { return hasFocusObject; }

  protected:
    void LateUpdate() override;

  private:
    float mapCameraSize = 0.0f;
    float currentSize = 0.0f;
    bool resetCompletion = false;
    bool hasFocusObject = false;
};
