#pragma once
// The battle camera on the main camera: each late update it follows the current player (or the
// object it was told to focus on), clipped to the current map's walkable area plus the area's
// margins, easing 10 % of the way per frame unit (a reset completion jumps), shaken on request;
// the view is the map camera size wide on any screen. Then it places the objects that follow the
// camera (CameraAfterUpdateManager).
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
}

class PlayerCamera : public engine::Behaviour {
  public:
    static constexpr float playerObjectYOffset = -1.5f;
    enum class ShakePower : int { None = 0, Small = 1, Medium = 2, Large = 3 };

    // Clears the focus object: the camera follows the current player.
    void SetForcusCurrentPlayer() { focusObject = nullptr; }
    void FocusObject(engine::GameObject* obj, engine::Vector3 offset);
    // The next update places the camera without its smoothing.
    void ResetCompletion() { resetCompletion = true; }
    // The size is the visible width: the camera's orthographic size becomes size x 0.5 / aspect.
    void SetMapCameraSize(float size);
    void ResetMapCameraSize() { SetMapCameraSize(mapCameraSize); }
    float GetMapCameraSize() const { return mapCameraSize; }
    // Small, Medium, Large: amplitude 0.15, 0.55, 1.15 fading by 0.01 per frame unit, phase speed
    // 0.8; any other value does nothing.
    void Shake(ShakePower power);
    void Shake(float power, float decPower, float speed);
    void ShakeProgress(float actionDT);
    engine::Vector3 GetShakeOffset() const;
    engine::Vector3 ClipByCurrentmap(engine::Vector3 position) const;

    float MapCameraSize() const { return mapCameraSize; }
    float CurrentSize() const { return currentMapCameraSize; }
    bool IsResetCompletion() const { return resetCompletion; }
    bool HasFocusObject() const { return focusObject.Get() != nullptr; }
    float ShakePowerNow() const { return shakePower; }
    engine::Vector3 CurrentViewPoint() const { return currentViewPoint; }
    engine::Vector3 TargetViewPoint() const { return targetViewPoint; }

  protected:
    void LateUpdate() override;

  private:
    float mapCameraSize = 20.0f;
    float currentMapCameraSize = 0.0f;
    float shakeTimer = 0.0f;
    float shakeSpeed = 0.0f;
    float shakePower = 0.0f;
    float shakeDecPower = 0.0f;
    engine::ObjectRef<engine::GameObject> focusObject;
    engine::Vector3 forcusOffset;
    engine::Vector3 currentViewPoint;
    engine::Vector3 targetViewPoint;
    bool resetCompletion = false;
};
