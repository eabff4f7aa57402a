/*
 * Flies a bullet a set distance and raises a fire pillar wherever it ends. The pillar hangs on the
 * bullet's destroy callback, so reaching the distance and being stopped early take the same path;
 * only the full flight plays the sound. The pillar gets its owner, row, power and scale from the
 * bullet, stands still, and lasts as long as its animation.
 */
#include "ingame/enemies/attacks/explosive/EnemyAttackHellHoundBullet.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

void EnemyAttackHellHoundBullet::Setup(float shotAngle, EnemyObject* owner,
                                       const KorvoMasterData::MasterEnemyAttack& master, bool staying) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, owner, master, staying, {}, {});
    length = master.VersatileRate1();
    scale = master.VersatileRate2();
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // Set after the base set-up, which was given an empty callback and would otherwise leave the
    // bullet without a pillar.
    onDestroyCallback = [this](engine::Vector3) { ImpactExplosionProcess(); };
    explosionTime = 0.0f;
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed);
    // Flight time in frames: 6 units at 0.2 a frame gives 30. A speed of zero gives 0, so the
    // pillar rises at the first unpaused update instead of dividing by zero.
    totalTimer = step > 0.0f ? length / step : 0.0f;
}

void EnemyAttackHellHoundBullet::CommonUpdate() {
    if (IsReleased() || IsPause()) return;
    const float dt = GetEnemyDT();
    timer += dt;
    // With the automatic life on, this ends the bullet before the flight does, without the sound.
    if (lifeTimeAutoUpdate && timer > lifeTime) {
        OnRequestDestroyObject();
        return;
    }
    // Counted apart from timer, which serves the life check.
    explosionTime += dt;
    transform()->SetPosition(transform()->position() +
                             MathMisc::AngleToDirection(angle) *
                                 (IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt));
    if (explosionTime < totalTimer) return;
    EnemyZakoProcessBase::PlayEnemySound(
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind::HellHoundAppearFirePillar);
    // Asks only for the end; the destroy callback raises the pillar.
    OnRequestDestroyObject();
}

// Raises the pillar and nothing more: the bullet's end is left to whoever calls it.
void EnemyAttackHellHoundBullet::ImpactExplosionProcess() {
    // Cleared first, so that the bullet's end cannot raise a second pillar.
    onDestroyCallback = nullptr;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    const KorvoMasterData::MasterEnemyAttack* row = Master();
    if (!manager || !row) return;
    auto* pillar = manager->LendOrInstantiate<EnemyAttackHellHoundExplosion>(
        IngameManagerDefs::LoadedObjects::EnemyAttackHellHoundExplosion, transform()->position(),
        engine::Quaternion::identity, nullptr);
    if (!pillar) return;
    pillar->transform()->SetPosition(transform()->position());
    EnemyObject* owner = Owner();
    // The long set-up below takes neither owner nor row, so both are given by hand.
    pillar->SetOwner(owner);
    pillar->SetMaster(row);
    // The cast drops the fraction: a power of 15 at a rate of 0.5 gives 7. Without an owner the
    // power is 0.
    const int power =
        owner ? static_cast<int>(static_cast<float>(owner->AttackPower()) * row->AttackRate()) : 0;
    // The re-hit frames always given: a HitRepeatSec of 0 is an override of 0.
    pillar->Setup(angle, power, row->NpcDamageAdjustRate(), row->AutoPlayingNpcDamageAdjustRate(), 0.0f, 0.0f,
                  row->ElementType(), WallAction::None, true, row->InGameBuffId(), 1.0f, 0, false,
                  row->HitRepeatSec() * 60.0f, false, {}, {});
    // The size rate above is passed as 1 and the bullet's scale is multiplied in here, after the
    // set-up, so it counts once on top of the pillar's own.
    pillar->transform()->SetLocalScale(pillar->transform()->localScale() * scale);
}

void EnemyAttackHellHoundExplosion::Setup(float shotAngle, int power, float npcRate, float autoPlayingNpcRate,
                                          float speed, float life, ElementDefs::Type element, WallAction wall,
                                          bool penetrationFlg, InGameBuffDefs::Kind buff, float sizeRate,
                                          int eraseSetting, bool barrier, std::optional<float> mutekiFrame,
                                          bool autoLife, PositionCallback onDestroy,
                                          PositionCallback onHitWall) {
    EnemyAttackSimpleBulletBaseObject::Setup(
        shotAngle, power, npcRate, autoPlayingNpcRate, speed, life, element, wall, penetrationFlg, buff,
        sizeRate, eraseSetting, barrier, mutekiFrame, autoLife, std::move(onDestroy), std::move(onHitWall));
    // A reused pillar would still stand at its animation's end and be destroyed at its first
    // update.
    if (animator) animator->Play(animator->GetCurrentAnimatorStateInfo(0).name, 0, 0.0f);
}

void EnemyAttackHellHoundExplosion::CommonUpdate() {
    if (IsReleased() || IsPause()) return;
    // A pillar without an animator ends at its first unpaused update; its life of 0 plays no part.
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f)
        OnRequestDestroyObject();
}
