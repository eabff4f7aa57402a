/*
 * Fires a separate volley at each player known at the start, with the volleys running side by
 * side. Initialization reads the parameters, sizes one pool for all volleys and hangs a firing
 * point on the boss. BodyAsync then takes the bullets into bulletListTable, one list per player,
 * and starts a job over them before the first shot. Each BurstShotTargetBulletAsync walks its own
 * list, and AttackCompleteCheckAsync waits on the shared pool before it disposes the job and the
 * point.
 */
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSignatureTargetBullet.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
// Part of the pool's key: creating the pool, finding it to take bullets and the final count have
// to use the same value.
constexpr int kSpTargetBulletKind = 0;
}  // namespace

std::unique_ptr<EnemyAttackProcessCityBossBase::GenericCommonParam>
EnemyAttackProcessCityBossSpecialTargetBullet::CreateGenericParam(
    const KorvoMasterData::MasterEnemyAttack& row) {
    auto param = std::make_unique<GenericParam>();
    param->ShotSpawnerFrontDistance = row.VersatileRate1();
    param->BurstBulletCount = row.Versatile2();
    param->ShotIntervalFrame = row.VersatileRate3() * FramesPerSecond;
    // Without a parser the burst interval stays 0 and the bursts follow each other at the shot
    // interval.
    if (const auto& parser = row.VersatileParser())
        param->BurstIntervalFrame =
            parser->RateOrZero(static_cast<int>(VersatileIndex::BurstInterval)) * FramesPerSecond;
    return param;
}

// Needs genericCommonParam to be filled already, but no boss, so the pool can be made ahead of the
// attack.
void EnemyAttackProcessCityBossSpecialTargetBullet::PreCreateBulletPool(
    const KorvoMasterData::MasterEnemyAttack& row) {
    genericParam = dynamic_cast<GenericParam*>(genericCommonParam.get());
    // Has to come before SetupBulletPool, which multiplies by it.
    burstCount = row.Num();
    SetupBulletPool();
}

void EnemyAttackProcessCityBossSpecialTargetBullet::OnInitializeParameter(
    const KorvoMasterData::MasterEnemyAttack& row) {
    PreCreateBulletPool(row);
    if (EnemySpineMiddleBossObject* boss = Context()) CreateFiringPositionObject(*boss);
}

void EnemyAttackProcessCityBossSpecialTargetBullet::SetupBulletPool() {
    if (!genericParam || !masterEnemyAttack) return;
    // Room for all volleys at once: 3 bullets a burst, 4 bursts and 2 players make 24.
    EnsurePool(
        *masterEnemyAttack, kSpTargetBulletKind,
        BulletAssetOf(*masterEnemyAttack, IngameManagerDefs::LoadedObjects::EnemyAttackCityBossTargetBullet),
        genericParam->BurstBulletCount * burstCount * PlayerCount());
}

void EnemyAttackProcessCityBossSpecialTargetBullet::CreateFiringPositionObject(
    EnemySpineMiddleBossObject& boss) {
    engine::GameObject* point = CreateFiringPoint(boss, "firingPosition");
    // Ahead of the boss is negative y in its local space. The distance grows with the row's scale:
    // 50 at scale 2 gives y = -100.
    point->transform()->SetLocalPosition(
        engine::Vector3(0.0f, -genericParam->ShotSpawnerFrontDistance * masterEnemyAttack->Scale(), 0.0f));
    firingPositionObject = point;
}

engine::Task<void> EnemyAttackProcessCityBossSpecialTargetBullet::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessCityBossSpecialTargetBullet>(), cancellation);
}

engine::Task<void> EnemyAttackProcessCityBossSpecialTargetBullet::BodyAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    const GenericParam* param = self->genericParam;
    if (!param || !self->masterEnemyAttack) co_return;
    EnemyAttackPoolableBulletPool* pool = FindPool(*self->masterEnemyAttack, kSpTargetBulletKind);
    const PlayerManager* players = PlayerManager::Instance();
    if (!pool || !players) co_return;
    // The targets are fixed here, and a target's place in this list is also its row in
    // bulletListTable.
    std::vector<engine::ObjectRef<Player>> targets;
    for (const auto& [id, player] : players->Players())
        targets.push_back(player);
    self->bulletUpdateJob = StartJob<EnemyAttackPoolableBulletUpdateJob>(
        boss, self->TakeBulletTable(pool, targets.size(), self->burstCount * param->BurstBulletCount,
                                    self->bulletListTable));
    if (!self->bulletUpdateJob) co_return;
    // Run as a sub-attack it leaves the boss's motions alone, since another attack may be playing
    // its own at the same time.
    if (!self->isSubAttackProcess) {
        co_await PlayMotionAsync(boss, self->GetAttackStartMotionName(), 1.0f, timerAdjustFrame,
                                 cancellation);
        self->LoopMotion(boss, self->GetAttackLoopMotionName());
    }
    // Read once, after the start motion, so all shots of the volley leave from this place even if
    // the boss moves on.
    engine::GameObject* point = self->firingPositionObject.Get();
    const engine::Vector3 at = point ? point->transform()->position() : boss.transform()->position();
    for (std::size_t i = 0; i < targets.size(); ++i)
        BurstShotTargetBulletAsync(boss, self, i, at, targets[i], cancellation).Forget();
    if (!self->isSubAttackProcess)
        co_await boss.PlayOneShotMotionToIdleAsync(self->GetAttackEndMotionName(), cancellation);
    // Waits on the boss's token instead of the attack's, so cancelling the attack's token during
    // this wait does not by itself skip the clean-up behind it.
    co_await AttackCompleteCheckAsync(boss, self, boss.CancelByReleaseOrDestroy());
}

engine::Task<void> EnemyAttackProcessCityBossSpecialTargetBullet::BurstShotTargetBulletAsync(
    EnemySpineMiddleBossObject& boss, Self self, std::size_t listIndex, engine::Vector3 shotPosition,
    engine::ObjectRef<Player> player, engine::CancellationToken cancellation) {
    const GenericParam& param = *self->genericParam;
    const BulletRefs& volley = self->bulletListTable[listIndex];
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number.
    const std::size_t perBurst = static_cast<std::size_t>(std::max(param.BurstBulletCount, 0));
    for (int burst = 0; burst < self->burstCount; ++burst) {
        for (std::size_t shot = 0; shot < perBurst; ++shot) {
            // The list is flat, burst after burst: with 3 bullets a burst, burst 2 and shot 1 give
            // index 7.
            const std::size_t index = static_cast<std::size_t>(burst) * perBurst + shot;
            EnemyAttackPoolableBulletBase* bullet = index < volley.size() ? volley[index].Get() : nullptr;
            // Looked up again for each shot, because the player can vanish during the waits. The
            // angle is also worked out anew, so later shots follow a moving player.
            const Player* target = player.Get();
            if (bullet && target) {
                self->Fire(*bullet, boss, shotPosition,
                           MathMisc::CalcAngle(shotPosition, target->GetCenterPosition()),
                           *self->masterEnemyAttack);
                if (!target->IsTargetable()) bullet->ReleaseBullet();
            } else if (bullet) {
                // A player gone from the battle: its bullets go back, or the wait for them would last.
                self->GiveBack(*bullet);
            }
            // Also runs after a burst's last bullet, so the two waits add up: with 5 and 20
            // frames, the next burst starts 25 frames after that bullet.
            co_await boss.DelayFrameByEnemyDeltaTime(param.ShotIntervalFrame, 0.0f, cancellation);
        }
        co_await boss.DelayFrameByEnemyDeltaTime(param.BurstIntervalFrame, 0.0f, cancellation);
    }
}

engine::Task<void> EnemyAttackProcessCityBossSpecialTargetBullet::AttackCompleteCheckAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    // Bullets are lent before the first shot, so the count covers those still waiting to be fired.
    // A pool that can no longer be found ends the wait too.
    co_await engine::WaitUntil(
        [&self] {
            const EnemyAttackPoolableBulletPool* pool =
                FindPool(*self->masterEnemyAttack, kSpTargetBulletKind);
            return !pool || pool->GetActiveBulletCount() == 0;
        },
        engine::PlayerLoopTiming::Update, cancellation);
    if (self->bulletUpdateJob) self->bulletUpdateJob->Dispose();
    DestroyFiringPoint(self->firingPositionObject);
}
