/*
 * Runs a boss's death explosion as three tasks started together: one repeats small camera shakes,
 * one fires the big shake and the vanish request, and one times the whole effect and destroys it.
 * Setup must come before Start, which reads the centre and radius. Destroying the object cancels
 * all three.
 */
#include "ingame/enemies/core/EnemyDeathExplosionEffect.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyLending.h"

namespace {
constexpr float kExplosionFramesPerSec = 60.0f;
constexpr float kExplosionShakeIntervalFrame = 15.0f;
constexpr int kExplosionSmallShake = 1;
}  // namespace

void EnemyDeathExplosionEffect::Setup(engine::Vector3 center, float radius, std::function<void()> onRequest,
                                      std::function<bool()> left) {
    centerPosition = center;
    enemyRadius = radius;
    onRequestDisapperEnemy = std::move(onRequest);
    areaLeft = std::move(left);
}

void EnemyDeathExplosionEffect::Start() {
    ActionObject::Start();
    transform()->SetPosition(centerPosition);
    transform()->SetLocalScale(engine::Vector3(enemyRadius, enemyRadius, enemyRadius));
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    // Linked so the small shakes stop for either cause: the vanish moment cancels the effect's own
    // source, and destruction cancels the other.
    shakeCancellation = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(
            {cameraShakeCancellationSource.Token(), destroyed}));
    LifeCycleAsync(destroyed).Forget();
    DisappearEnemyAsync(destroyed).Forget();
    // A shakePower of 0 leaves out the repeated small shakes as well.
    if (shakePower != 0) ShakeLoopAsync(shakeCancellation->Token()).Forget();
}

engine::Task<void> EnemyDeathExplosionEffect::ShakeLoopAsync(engine::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            EnemyLending::ShakeMainCamera(kExplosionSmallShake);
            co_await DelayFrameByActionDeltaTime(kExplosionShakeIntervalFrame, token);
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

engine::Task<void> EnemyDeathExplosionEffect::DisappearEnemyAsync(engine::CancellationToken token) {
    try {
        // With the default 4.3 seconds this waits 4.3 * 60 = 258 frames of action time.
        co_await DelayFrameByActionDeltaTime(enemyDisappearTime * kExplosionFramesPerSec, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // Ends the small shakes before the big one, so the loop does not go on shaking after it.
    cameraShakeCancellationSource.Cancel();
    EnemyLending::ShakeMainCamera(shakePower);
    if (onRequestDisapperEnemy) onRequestDisapperEnemy();
}

engine::Task<void> EnemyDeathExplosionEffect::LifeCycleAsync(engine::CancellationToken token) {
    float frames = 0.0f;
    // The default 6 seconds make 360 frames. A pause stops the count, but areaLeft is still asked
    // on each step.
    while (frames < effectDisappearTime * kExplosionFramesPerSec && !(areaLeft && areaLeft())) {
        const engine::WaitResult waited =
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
        if (!IsPause()) frames += GetActionDT();
    }
    // Set before Destroy, and not set when the wait was cancelled by destruction from elsewhere.
    ended = true;
    engine::Destroy(gameObject());
}
