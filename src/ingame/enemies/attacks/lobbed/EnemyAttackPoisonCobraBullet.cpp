/*
 * Lobs a shot that ends by a timed wait or by a player's touch, whichever comes first.
 * MoveProgress only moves the shot and raises the picture; it does not test for the landing.
 * LandAsync and OnTriggerStay2D both end the shot through Burst, which lets one of them through.
 */
#include "ingame/enemies/attacks/lobbed/EnemyAttackPoisonCobraBullet.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

void EnemyAttackPoisonCobraBullet::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    arc.Bind(imageObject);
}

void EnemyAttackPoisonCobraBullet::Setup(float shotAngle, EnemyObject* context,
                                         const KorvoMasterData::MasterEnemyAttack& master, float length,
                                         PositionCallback onDestroy) {
    // The false keeps the base from ending the shot when the row's life runs out; the landing wait
    // does that instead.
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, context, master, false, std::move(onDestroy), {});
    arc.Begin(length, IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed));
    // Started after arc.Begin, because the wait takes its length from arc.TotalTimer().
    LandAsync(UseToken()).Forget();
}

engine::Task<void> EnemyAttackPoisonCobraBullet::LandAsync(engine::CancellationToken token) {
    co_await DelayFrameByActionDeltaTime(arc.TotalTimer(), token);
    Burst();
}

void EnemyAttackPoisonCobraBullet::Burst() {
    if (alreadyEraseEnemyBullet) return;
    // Set before the request, so a touch and a landing in the same use lead to one request from
    // here.
    alreadyEraseEnemyBullet = true;
    OnRequestDestroyObject();
}

void EnemyAttackPoisonCobraBullet::MoveProgress(float dt) {
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    arc.Raise(timer);
}

void EnemyAttackPoisonCobraBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    // Held back from the base, whose handler would deal shot damage; OnTriggerStay2D answers the
    // touch.
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    EnemyAttackSimpleBulletBaseObject::OnTriggerEnter2D(other);
}

void EnemyAttackPoisonCobraBullet::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) {
        if (!IsReleased()) Burst();
        return;
    }
    EnemyAttackSimpleBulletBaseObject::OnTriggerStay2D(other);
}
