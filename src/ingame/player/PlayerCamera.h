#pragma once
// The main camera's follower. Partial: the map's calls (focus the current player, reset the
// completion, the map's camera size as the visible width), the shake preset and the focus object
// the quest asks for; following the player and the shake itself come with it.
// Each late update it places the objects that follow the camera (CameraAfterUpdateManager).
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"

class PlayerCamera : public engine::Behaviour {
  public:
    enum class ShakePower : int { None = 0, Small = 1, Medium = 2, Large = 3 };

    // Starts a shake of a preset strength; None and other values do nothing.
    void Shake(ShakePower power) {
        if (power >= ShakePower::Small && power <= ShakePower::Large) lastShake = power;
    }
    ShakePower LastShake() const { return lastShake; }
    // Follows the target with the offset.
    void FocusObject(engine::GameObject* target, engine::Vector3 offset) {
        focusObject = target;
        focusOffset = offset;
        hasFocusObject = target != nullptr;
    }
    engine::GameObject* FocusTarget() const { return focusObject.Get(); }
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
    ShakePower lastShake = ShakePower::None;
    engine::ObjectRef<engine::GameObject> focusObject;
    engine::Vector3 focusOffset{};
};
