/*
 * Supplies the steps that the snow-mountain attacks share: finding the boss and the map, launching
 * a row's object, and warnings and motions that can be awaited. BeginAttack starts the base and
 * then lets the subclass read its row. The sign coroutines hold a shared_ptr to the process, which
 * keeps it alive while they wait on the boss's clock. ReadMap has to run before a subclass uses
 * the map fields.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"
#include "masterdata/tables/EnemyAttackTables.h"

// The cast gives null for a missing boss or one of another class, so users of entityBoss check it
// first.
void EnemyAttackProcessSnowMountainBossBase::TakeBoss() {
    entityBoss = dynamic_cast<EnemySpineBigBossSnowMountainBoss*>(Context());
}

// Without a suitable host, mapObject is null and mapPosition zero; without an analyzer the ranges
// keep their earlier values. Each range holds its minimum in x and its maximum in y, so cells from
// -12 to 12 are stored as (-12, 12). Callers add mapPosition to get world coordinates.
void EnemyAttackProcessSnowMountainBossBase::ReadMap() {
    EnemySpineMiddleBossObject* boss = Context();
    mapObject = boss ? dynamic_cast<IEnemySpawnerMapHost*>(boss->MapHost()) : nullptr;
    mapPosition = mapObject ? mapObject->GetPosition() : engine::Vector3(0.0f, 0.0f, 0.0f);
    const MapAnalyzer* analyzer = mapObject ? mapObject->GetMapAnalyzer() : nullptr;
    if (!analyzer) return;
    const engine::BoundsInt bounds = analyzer->GetPlayerWalkableCellBounds();
    xAixsAvailableRange =
        engine::Vector2(static_cast<float>(bounds.xMin()), static_cast<float>(bounds.xMax()));
    yAixsAvailableRange =
        engine::Vector2(static_cast<float>(bounds.yMin()), static_cast<float>(bounds.yMax()));
}

bool EnemyAttackProcessSnowMountainBossBase::BeginAttack(const KorvoMasterData::MasterEnemyAttack* row,
                                                         bool asSubAttack) {
    EnemyAttackProcessSpineBossMainOrSubBase::BeginAttack(row, asSubAttack);
    // Comes after the base call because the hook takes no argument and its overrides work from the
    // process's own state, such as masterEnemyAttack.
    OnInitializeParameter();
    return true;
}

EnemyAttackSimpleBulletBaseObject* EnemyAttackProcessSnowMountainBossBase::GenerateAttackObject(
    EnemySpineMiddleBossObject& context, const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack,
    engine::Vector3 centerPosition, float attackAngle) {
    if (masterEnemyAttack.AttackAssetId() == IngameManagerDefs::LoadedObjects::None) return nullptr;
    auto* bullet = LendBossAttackObject<EnemyAttackSimpleBulletBaseObject>(
        masterEnemyAttack.AttackAssetId(), centerPosition, engine::Quaternion::identity,
        "[EnemyAttackProcessSnowMountainBossBase] ", masterEnemyAttack.id);
    if (!bullet) return nullptr;
    bullet->transform()->SetPosition(centerPosition);
    // The object is lent unrotated; this turns it to the same angle that Setup receives.
    bullet->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, attackAngle));
    bullet->Setup(attackAngle, &context, masterEnemyAttack, true);
    return bullet;
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::AttackingSignCircleAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
    engine::Vector3 centerPosition, float attackSize, float timeLimit, float timerAdjustFrame,
    engine::CancellationToken cancellation) {
    EnemyAttackAreaCircle* circle = self->TakeSignCircle();
    if (circle) {
        circle->transform()->SetPosition(centerPosition);
        // attackSize is a diameter and Setup takes a radius, so 6 across becomes 3.
        circle->Setup(attackSize * 0.5f, 0.0f, false, 360.0f, timeLimit, std::nullopt, std::nullopt,
                      std::nullopt);
    }
    // The wait runs even when no sign was lent, so the caller's timing does not depend on the
    // sign.
    co_await boss.DelayFrameByEnemyDeltaTime(timeLimit, timerAdjustFrame, cancellation);
    if (circle) self->ReturnSignCircle(circle);
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::AttackingSignRectAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
    engine::Vector3 position, engine::Vector2 dashLineScale, float attakAngle, float timeLimit,
    AttackingSignRect::GaugeType gaugeType, float timerAdjustFrame, engine::CancellationToken cancellation) {
    AttackingSignRect* sign = self->TakeSignRect();
    if (sign) {
        sign->transform()->SetPosition(position);
        sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, attakAngle));
        // x is the length along the angle and y the width across it.
        sign->Setup(dashLineScale.x, dashLineScale.y, timeLimit, std::nullopt, std::nullopt, std::nullopt,
                    true, gaugeType);
    }
    co_await boss.DelayFrameByEnemyDeltaTime(timeLimit, timerAdjustFrame, cancellation);
    if (sign) self->ReturnSignRect(sign);
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::PlayMotionAsync(
    EnemySpineMiddleBossObject& boss, std::string motionName, float motionSpeed, float timerAdjustFrame,
    engine::CancellationToken cancellation) {
    const float length = boss.GetSpineAnimationDuration(motionName);
    // A length of zero stands for a missing motion: idle is triggered instead and the wait below
    // is zero frames long.
    boss.SetSpineAnimTrigger(length > 0.0f ? motionName : std::string(IdleMotionName), motionSpeed, false,
                             false);
    co_await boss.DelayFrameByEnemyDeltaTime(length * FramesPerSecond, timerAdjustFrame, cancellation);
}
