/*
 * Counts a boss's charge down in its action time and keeps the banner above it. Setup must come
 * first: Start derives the canvas rect from what it stored, and PlayAsync takes its time steps
 * from the stored boss. PlayAsync counts in fixed steps while LateUpdate moves the banner,
 * independently of each other. Dispose ends both, whether the charge ran out or the caller
 * cancelled.
 */
#include "ingame/hud/cutin/InGameBossSpAttackCountDownTelop.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/player/hud/PlayerHPGauge.h"

void InGameBossSpAttackCountDownTelop::Setup(engine::Canvas* canvas, ActionObject* enemy, float scale) {
    rootCanvas = canvas;
    enemyObject = enemy;
    enemyScale = scale;
}

void InGameBossSpAttackCountDownTelop::Start() {
    const engine::Canvas* canvas = rootCanvas.Get();
    canvasRect = canvas ? canvas->rectTransform() : nullptr;
    mainCamera = engine::Camera::main();
    myRectTransform = gameObject()->GetComponent<engine::RectTransform>();
    Place();
}

engine::Task<void> InGameBossSpAttackCountDownTelop::PlayAsync(float chargeFrame,
                                                               engine::CancellationToken cancellation) {
    // Linked, so that either the caller's token or Dispose can end the wait in the loop.
    cancelByDisposeOrEnemyRelease = engine::CancellationTokenSource::CreateLinkedTokenSource({cancellation});
    const engine::CancellationToken token = cancelByDisposeOrEnemyRelease.Token();
    // No real second equals -1, so the first pass always writes the label.
    prevRemainCargeSecond = -1;
    remainChargeFrame = chargeFrame;
    while (true) {
        // A paused or vanished boss takes nothing off; the loop then keeps yielding until the
        // pause ends or a cancel comes.
        if (ActionObject* enemy = enemyObject.Get(); enemy && !enemy->IsPause())
            remainChargeFrame -= enemy->GetActionDT();
        if (remainChargeFrame <= 0.0f) break;
        // Cuts the fraction off: 125 frames show 2, and the last 59 show 0. From 6000 frames on
        // the label stays at 99.
        const int second = static_cast<int>(remainChargeFrame / kFramesPerSecond);
        if (second != prevRemainCargeSecond) {
            if (engine::Text* label = textCountDownSecond.Get())
                label->SetText(std::to_string(std::clamp(second, 0, kMaxShownSecond)));
            prevRemainCargeSecond = second;
        }
        const engine::WaitResult waited =
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
    }
    Dispose();
}

void InGameBossSpAttackCountDownTelop::Dispose() {
    // Cancels before the object is destroyed, so that a PlayAsync still waiting returns instead of
    // going on with a destroyed banner.
    cancelByDisposeOrEnemyRelease.Cancel();
    cancelByDisposeOrEnemyRelease = engine::CancellationTokenSource();
    engine::Destroy(gameObject());
}

void InGameBossSpAttackCountDownTelop::LateUpdate() {
    Place();
}

void InGameBossSpAttackCountDownTelop::Place() {
    const ActionObject* enemy = enemyObject.Get();
    const engine::Camera* camera = mainCamera.Get();
    const engine::RectTransform* canvas = canvasRect.Get();
    engine::RectTransform* self = myRectTransform.Get();
    // With any of these missing, as after the boss's removal, the banner stays where it was.
    if (!enemy || !camera || !canvas || !self) return;
    const engine::Vector3 at = enemy->transform()->position();
    self->SetAnchoredPosition(PlayerHPGauge::WorldToCanvasPoint(
        *camera, *canvas, engine::Vector3(at.x, at.y + enemyScale + OffsetY, at.z)));
}
