#pragma once
// The banner over a big boss charging its special attack (catalogue kind
// BossSpAttackCountDownTelop on the MapObjectUI canvas): the whole seconds of charge left, 0 to 99.
// The count runs at the fixed step on the boss's action time (it holds while the action is
// paused), first at once; the banner follows the boss late in every frame, enemyScale + OffsetY
// above it, and destroys itself when the charge is used up or its task is cancelled. Main thread.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ActionObject.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

class InGameBossSpAttackCountDownTelop : public engine::Behaviour {
  public:
    static constexpr float OffsetY = 0.0f;
    static constexpr float kFramesPerSecond = 60.0f;
    static constexpr int kMaxShownSecond = 99;

    void Setup(engine::Canvas* rootCanvas, ActionObject* enemyObject, float enemyScale);
    // Completes when chargeFrame frames of the boss's action time have passed (the banner is then
    // gone) or when cancelled.
    engine::Task<void> PlayAsync(float chargeFrame, engine::CancellationToken cancellation);
    void Dispose();

    float RemainChargeFrame() const { return remainChargeFrame; }

    // Template fields.
    engine::ObjectRef<engine::Text> textCountDownSecond;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void Place();

    engine::ObjectRef<engine::Canvas> rootCanvas;
    engine::ObjectRef<engine::RectTransform> canvasRect;
    engine::ObjectRef<engine::Camera> mainCamera;
    engine::ObjectRef<engine::RectTransform> myRectTransform;
    engine::ObjectRef<ActionObject> enemyObject;
    float enemyScale = 0.0f;
    float remainChargeFrame = 0.0f;
    int prevRemainCargeSecond = -1;
    engine::CancellationTokenSource cancelByDisposeOrEnemyRelease;
};
