/*
 * Plays the swirl's animation beside the life count that the base set-up starts. The animation is
 * three waits in a row: a growing turn, a stay and a shrinking turn, all advanced by the enemy
 * clock and cancelled by the use's token. It changes nothing but animationRoot, and without one
 * the timing still runs.
 */
#include "ingame/enemies/attacks/straight/EnemyAttackWarpEffect.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

void EnemyAttackWarpEffect::Setup(float shotAngle, EnemyObject* owner,
                                  const KorvoMasterData::MasterEnemyAttack& master, bool autoLife,
                                  PositionCallback onDestroy, PositionCallback onHitWall) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, owner, master, autoLife, std::move(onDestroy),
                                             std::move(onHitWall));
    AnimateAsync(UseToken()).Forget();
}

engine::Task<void> EnemyAttackWarpEffect::AnimateAsync(engine::CancellationToken cancel) {
    co_await TurnAsync(0.0f, -90.0f, 0.0f, 1.0f, cancel);
    // A life of 90 frames leaves 90 - 60 = 30 to stay; one of 60 or less leaves none, and the
    // second turn follows at once.
    const float stay = std::max(0.0f, lifeTime - 2.0f * kTurnFrames);
    for (float waited = 0.0f; waited < stay; waited += GetEnemyDT())
        co_await YieldPausable(cancel);
    co_await TurnAsync(-90.0f, -180.0f, 1.0f, 0.0f, cancel);
}

engine::Task<void> EnemyAttackWarpEffect::TurnAsync(float fromAngle, float toAngle, float fromScale,
                                                    float toScale, engine::CancellationToken cancel) {
    float elapsed = 0.0f;
    for (;;) {
        // Capped at 1 so the last step lands exactly on the target values; 15 elapsed frames of
        // the first turn give 0.5, so -45 degrees at half size.
        const float t = std::min(elapsed / kTurnFrames, 1.0f);
        if (animationRoot) {
            animationRoot->SetLocalRotation(
                engine::Quaternion::Euler(0.0f, 0.0f, fromAngle + (toAngle - fromAngle) * t));
            const float s = fromScale + (toScale - fromScale) * t;
            animationRoot->SetLocalScale(engine::Vector3(s, s, s));
        }
        if (t >= 1.0f) co_return;
        co_await YieldPausable(cancel);
        elapsed += GetEnemyDT();
    }
}
