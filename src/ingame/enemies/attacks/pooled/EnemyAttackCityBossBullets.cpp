/*
 * Bullet variants that mostly hook into the pooled base's life cycle: they call the base step
 * first, then adjust rotation, collider or speed profile. The flex-speed bullet only stores its
 * profile and current stage, which an update job reads and advances. The star and random bullets
 * expose effects for their attack to trigger, and their child objects are optional, being checked
 * before use.
 */
#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossBullets.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"

void EnemyAttackCityBossCommonBullet::Start() {
    EnemyAttackPoolableBulletBase::Start();
    // Turns the picture to the shot angle, in degrees about the z axis.
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void EnemyAttackCityBossFlexSpeedBullet::Setup(engine::Vector3 position, float shotAngle,
                                               EnemyObject* context, const AttackParam& param, bool autoLife,
                                               float scaleOverride) {
    EnemyAttackCityBossCommonBullet::Setup(position, shotAngle, context, param, autoLife, scaleOverride);
    // Clearing comes after the base Setup, so values from an earlier use of a pooled bullet cannot
    // leak into this shot. A profile set before this call is lost.
    ClearProfile();
}

void EnemyAttackCityBossFlexSpeedBullet::ResetObject() {
    EnemyAttackCityBossCommonBullet::ResetObject();
    ClearProfile();
}

void EnemyAttackCityBossFlexSpeedBullet::OnInitializeBullet() {
    EnemyAttackCityBossCommonBullet::OnInitializeBullet();
    // The stage is picked from firstAccelSpeed as it stands now, so the profile must be filled in
    // before this call; with a zeroed profile the bullet cruises at its move speed.
    currentUpdateState =
        firstAccelSpeed > 0.0f ? UpdateState::FirstAcceleration : UpdateState::ConstantVelocity;
}

void EnemyAttackCityBossFlexSpeedBullet::ClearProfile() {
    firstAccelSpeed = 0.0f;
    firstAccelFrame = 0.0f;
    decelerationSpeed = 0.0f;
    waitTimeFrame = 0.0f;
    secondAccelSpeed = 0.0f;
    secondAccelFrame = 0.0f;
    // In this state the update job's speed step skips the bullet, so it neither changes speed nor
    // moves until a stage is set.
    currentUpdateState = UpdateState::None;
}

void EnemyAttackCityBossLargeStartBullet::OnInitializeBullet() {
    EnemyAttackCityBossCommonBullet::OnInitializeBullet();
    // Overrides only the picture's rotation; the shot angle is left alone.
    transform()->SetLocalRotation(engine::Quaternion::identity);
}

void EnemyAttackCityBossLargeStartBullet::PlayShotAnimation() {
    // The two child objects are swapped, so one is shown while the other is hidden;
    // StopShotAnimation swaps them back.
    if (starAnimObjecct) starAnimObjecct->SetActive(true);
    if (starInObjecct) starInObjecct->SetActive(false);
}

void EnemyAttackCityBossLargeStartBullet::StopShotAnimation() {
    if (starAnimObjecct) starAnimObjecct->SetActive(false);
    if (starInObjecct) starInObjecct->SetActive(true);
}

void EnemyAttackCityBossRandomBullet::OnInitializeBullet() {
    EnemyAttackCityBossCommonBullet::OnInitializeBullet();
    EnableCollider(false);
}

engine::Task<void> EnemyAttackCityBossRandomBullet::PlayFlashEffectAsync(
    engine::CancellationToken cancellation) {
    if (flashEffectObject) flashEffectObject->SetActive(true);
    // If cancellation ends the task during this wait, the line that hides the flash is not
    // reached.
    co_await DelayFrameByActionDeltaTime(30.0f, cancellation);
    if (flashEffectObject) flashEffectObject->SetActive(false);
}

void EnemyAttackCityBossRandomBullet::OnPlayerHit(Player&) {
    GenerateBreakEeffect();
}

void EnemyAttackCityBossRandomBullet::GenerateBreakEeffect() {
    if (breakEffectAssetId == IngameManagerDefs::LoadedObjects::None) return;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return;
    engine::GameObject* effect =
        manager->LendOrInstantiate(breakEffectAssetId, Position(), engine::Quaternion::identity, nullptr);
    // The effect is lent without a parent, so the bullet's local scale is copied over by hand.
    if (effect) effect->transform()->SetLocalScale(transform()->localScale());
}
