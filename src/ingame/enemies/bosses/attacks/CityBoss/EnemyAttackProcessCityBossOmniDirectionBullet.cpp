/*
 * Turns an attack row into rings of coloured bullets and follows them from pool to scene.
 * CreateGenericParam fills the record, OnInitializeParameter keeps a typed pointer into it and
 * sizes the pools, and GetNextBulletColor maps a ring's number to its colour both there and when
 * bullets are taken, so the two agree. The body takes the bullets of all rings and starts one
 * update job for them before the first ring is fired. AttackCompleteCheckAsync later reads the
 * same bulletListTable, so the table must not be emptied while bullets still fly.
 */
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossOmniDirectionBullet.h"

#include <map>

#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletUpdateJob.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using OmniIndex = EnemyAttackProcessCityBossOmniDirectionBullet::VersatileIndex;
int OmniAt(OmniIndex index) {
    return static_cast<int>(index);
}
}  // namespace

std::unique_ptr<EnemyAttackProcessCityBossBase::GenericCommonParam>
EnemyAttackProcessCityBossOmniDirectionBullet::CreateGenericParam(
    const KorvoMasterData::MasterEnemyAttack& row) {
    auto param = std::make_unique<GenericParam>();
    // The cast picks out the RingShots part of the record, so the assignment leaves its colours
    // and positions alone.
    static_cast<RingShots&>(*param) = ReadRingShots(row);
    // Without a parser both move speeds stay 0 and the colour list stays empty: no walk, no start
    // delay, and Red for each ring.
    if (const auto& parser = row.VersatileParser()) {
        const auto text = [&parser](OmniIndex index) {
            return OmniAt(index) < parser->Count ? parser->GetString(OmniAt(index)) : std::string();
        };
        param->StartPosition = ParseVector2(text(OmniIndex::StartPosition));
        param->EndPosition = ParseVector2(text(OmniIndex::EndPosition));
        param->StartMoveSpeed = parser->RateOrZero(OmniAt(OmniIndex::StartMoveSpeed));
        param->AttackStartDelay = parser->RateOrZero(OmniAt(OmniIndex::AttackStartDelay)) * FramesPerSecond;
        param->MoveSpeed = parser->RateOrZero(OmniAt(OmniIndex::MoveSpeed));
        param->ShotOffset = parser->RateOrZero(OmniAt(OmniIndex::ShotOffset));
        param->BulletColorTypes = ParseBulletColors(text(OmniIndex::BulletColorTypes),
                                                    OmniDirectionBulletAssets(), row.EnemyKind());
    }
    return param;
}

void EnemyAttackProcessCityBossOmniDirectionBullet::OnInitializeParameter(
    const KorvoMasterData::MasterEnemyAttack&) {
    // A borrowed pointer: genericCommonParam owns the record, so replacing that record means
    // setting this again.
    genericParam = dynamic_cast<GenericParam*>(genericCommonParam.get());
    SetupBulletPools();
}

EnemyAttackProcessCityBossBase::BulletColor EnemyAttackProcessCityBossOmniDirectionBullet::GetNextBulletColor(
    int shotCount) const {
    return NextBulletColor(genericParam ? genericParam->BulletColorTypes : std::vector<BulletColor>{},
                           shotCount);
}

void EnemyAttackProcessCityBossOmniDirectionBullet::SetupBulletPools() {
    if (!genericParam || !masterEnemyAttack) return;
    // Rings are counted per colour, because rings of one colour share a pool. With 5 rings, 12
    // bullets a ring and the colours Red and Blue, Red gets rings 0, 2 and 4 and a pool of 36,
    // Blue rings 1 and 3 and a pool of 24.
    std::map<BulletColor, int> rings;
    for (int n = 0; n < genericParam->ShotCount; ++n)
        ++rings[GetNextBulletColor(n)];
    for (const ColorAssets& line : OmniDirectionBulletAssets())
        if (line.enemyKind == masterEnemyAttack->EnemyKind())
            for (const auto& [color, count] : rings)
                EnsurePool(*masterEnemyAttack, static_cast<int>(color), line.Of(color),
                           count * genericParam->NumOfBulletsFire);
}

engine::Task<void> EnemyAttackProcessCityBossOmniDirectionBullet::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessCityBossOmniDirectionBullet>(), cancellation);
}

engine::Task<void> EnemyAttackProcessCityBossOmniDirectionBullet::BodyAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    const GenericParam* param = self->genericParam;
    if (!param || !self->masterEnemyAttack) co_return;
    // A start speed of 0 skips the start delay as well as the walk.
    if (param->StartMoveSpeed != 0.0f) {
        co_await MoveToStartLocationAsync(boss, self, cancellation);
        co_await boss.DelayFrameByEnemyDeltaTime(param->AttackStartDelay, timerAdjustFrame, cancellation);
    }
    self->bulletListTable.clear();
    // A ring whose pool is missing adds no entry, so the table can be shorter than ShotCount.
    for (int n = 0; n < param->ShotCount; ++n)
        if (EnemyAttackPoolableBulletPool* pool =
                FindPool(*self->masterEnemyAttack, static_cast<int>(self->GetNextBulletColor(n))))
            self->bulletListTable.push_back(RefsOf(self->TakeBullets(pool, param->NumOfBulletsFire)));
    BulletList all;
    for (const BulletRefs& ring : self->bulletListTable)
        for (EnemyAttackPoolableBulletBase* bullet : Held(ring))
            all.push_back(bullet);
    self->bulletUpdateJob = StartJob<EnemyAttackPoolableBulletUpdateJob>(boss, std::move(all));
    // No job means that no bullet was taken; the attack then ends before any motion is played.
    if (!self->bulletUpdateJob) co_return;
    co_await ShotBullletAsync(boss, self, cancellation);
}

engine::Task<void> EnemyAttackProcessCityBossOmniDirectionBullet::ShotBullletAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const GenericParam& param = *self->genericParam;
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    // Must come before the first motion name is asked for, since the start, loop and end names are
    // all built from this stem.
    if (param.MoveSpeed != 0.0f) self->AttackMotionNameOverride("attack_move_raise");
    co_await PlayMotionAsync(boss, self->GetAttackStartMotionName(), 1.0f, boss.StateAdjustTime,
                             cancellation);
    self->LoopMotion(boss, self->GetAttackLoopMotionName());
    // Not awaited, so that the walk and the rings run side by side.
    if (param.MoveSpeed != 0.0f) MoveToEndLocationAsync(boss, self, cancellation).Forget();
    // 12 bullets give steps of 30 degrees; the test keeps an empty ring from dividing by zero.
    const float step =
        param.NumOfBulletsFire > 0 ? 360.0f / static_cast<float>(param.NumOfBulletsFire) : 0.0f;
    for (const BulletRefs& ring : self->bulletListTable) {
        self->PlayInGameEnemySound(static_cast<int>(row.AttackSoundKind()));
        // Read anew for each ring, as the boss may be walking.
        const engine::Vector3 centre = boss.GetCenterPosition();
        for (std::size_t i = 0; i < ring.size(); ++i) {
            EnemyAttackPoolableBulletBase* bullet = ring[i].Get();
            if (!bullet) continue;
            // The angle follows the slot, not the bullets still there: a lost bullet leaves a gap
            // and the others keep their directions.
            const float angle = step * static_cast<float>(i);
            self->Fire(*bullet, boss, centre + MathMisc::AngleToDirection(angle) * param.ShotOffset, angle,
                       row);
        }
        // Also waited after the last ring, before the end motion.
        co_await boss.DelayFrameByEnemyDeltaTime(param.ShotIntervalFrame, 0.0f, cancellation);
    }
    co_await PlayMotionAsync(boss, self->GetAttackEndMotionName(), 1.0f, 0.0f, cancellation);
    self->LoopMotion(boss, IdleMotionName);
    // Runs on the boss's token instead of the attack's, so the watch outlasts the attack; its self
    // keeps the process and the job alive meanwhile.
    AttackCompleteCheckAsync(boss, self, boss.CancelByReleaseOrDestroy()).Forget();
}

engine::Task<void> EnemyAttackProcessCityBossOmniDirectionBullet::AttackCompleteCheckAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const auto anyLeft = [&self] {
        for (const BulletRefs& ring : self->bulletListTable)
            if (AnyActive(ring)) return true;
        return false;
    };
    co_await engine::WaitUntil([&anyLeft] { return !anyLeft(); }, engine::PlayerLoopTiming::Update,
                               cancellation);
    if (self->bulletUpdateJob) self->bulletUpdateJob->Dispose();
}
