/*
 * Carries a lobbed shot along its angle and trades it for a blast on landing. SetLength has to
 * follow the base set-up, because the arc's speed is taken from the moveSpeed stored there. Each
 * Update then moves the shot, raises the picture and checks for the landing.
 */
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideBullet.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideExplosion.h"

void EnemyAttackMyconideBullet::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    arc.Bind(imageObject);
}

void EnemyAttackMyconideBullet::SetLength(float length) {
    arc.Begin(length, IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed));
}

void EnemyAttackMyconideBullet::Update() {
    EnemyAttackSimpleBulletBaseObject::Update();
    // Tested after the base update, so a shot that is released or paused by then neither moves nor
    // lands.
    if (IsReleased() || IsPause()) return;
    const float dt = GetEnemyDT();
    timer += dt;
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    arc.Raise(timer);
    if (arc.Landed(timer)) Land();
}

void EnemyAttackMyconideBullet::Land() {
    if (IngameManagerBase* manager = IngameManagerBase::Instance()) {
        auto* blast = manager->InstantiateLoadedObject<EnemyAttackMyconideExplosion>(
            IngameManagerDefs::LoadedObjects::EnemyAttackMyconideExplosion, Position(),
            engine::Quaternion::identity, nullptr);
        if (blast)
            blast->Setup(Owner(), attackPower, npcDamageAdjustRate, autoPlayingNpcDamageAdjustRate,
                         inGameBuffId, elementType);
    }
    // Runs without a manager or a blast too, so a landed shot ends either way.
    OnRequestDestroyObject();
}
