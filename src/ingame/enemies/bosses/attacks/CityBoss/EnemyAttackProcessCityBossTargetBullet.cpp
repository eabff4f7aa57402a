/*
 * Fires aimed bullet bursts from three points around a boss, using bullets taken from a pool that
 * is sized beforehand. Initialisation parses the row, prepares the pool and creates the points, in
 * that order, since the later steps read the parsed parameters. The attack then fixes a firing
 * order and its targets, reserves one row of bulletListTable per burst, and starts the bursts as
 * separate tasks that share this table. A last task waits until the table holds no active bullet
 * before it disposes the update job and the points. The tasks hold a shared pointer to the
 * process, so it outlives them.
 */
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossTargetBullet.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletUpdateJob.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using TargetIndex = EnemyAttackProcessCityBossTargetBullet::VersatileIndex;
// The pool is created and looked up under this same kind; both calls must keep using one value, or
// FindPool would look for a pool that was not set up here.
constexpr int kTargetBulletKind = 0;
}  // namespace

const std::map<EnemyAttackProcessCityBossTargetBullet::ShotPattern, std::vector<int>>&
EnemyAttackProcessCityBossTargetBullet::ShotPatternToFiringPositionIndex() {
    // The numbers index firingPositionObjects: 0 is the point at -wide, 1 the middle, 2 the one at
    // +wide. Pattern2 thus fires middle, -wide, +wide. None and Random must stay out of the table,
    // because GetFiringPositionList takes any entry found here as a fixed order.
    static const std::map<ShotPattern, std::vector<int>> table = {{ShotPattern::Pattern1, {0, 1, 2}},
                                                                  {ShotPattern::Pattern2, {1, 0, 2}},
                                                                  {ShotPattern::Pattern3, {2, 1, 0}}};
    return table;
}

std::unique_ptr<EnemyAttackProcessCityBossBase::GenericCommonParam>
EnemyAttackProcessCityBossTargetBullet::CreateGenericParam(const KorvoMasterData::MasterEnemyAttack& row) {
    auto param = std::make_unique<GenericParam>();
    param->ShotSpawnerFrontDistance = row.VersatileRate1();
    param->ShotSpawnerWideDistance = row.VersatileRate2();
    const int pattern = row.Versatile3();
    // Max equals Random, so 1 to 4 are accepted; 0, a negative number or 5 becomes None, which
    // gives an empty firing order.
    param->shotPattern = pattern >= 1 && pattern <= static_cast<int>(ShotPattern::Max)
                             ? static_cast<ShotPattern>(pattern)
                             : ShotPattern::None;
    // Without a parser the defaults stay: ShotCount is 0, so the pool size works out as 0 and the
    // bursts have no bullets.
    if (const auto& parser = row.VersatileParser()) {
        const auto at = [](TargetIndex index) { return static_cast<int>(index); };
        param->ShotCount = parser->IntOrZero(at(TargetIndex::ShotCount));
        // The row gives seconds, while the waits count frames, so the three times are converted
        // once here.
        param->ShotIntervalFrame = parser->RateOrZero(at(TargetIndex::ShotIntervalSec)) * FramesPerSecond;
        param->SecondShotStattDelayFrame =
            parser->RateOrZero(at(TargetIndex::SecondShotStartDelaySec)) * FramesPerSecond;
        param->ThirdShotStattDelayFrame =
            parser->RateOrZero(at(TargetIndex::ThirdShotStartDelaySec)) * FramesPerSecond;
        // Exactly 1 switches the mode on; 2 or any other number leaves it off.
        param->IsSpecialAttackMode = parser->IntOrZero(at(TargetIndex::IsSpecialAttackMode)) == 1;
    }
    return param;
}

void EnemyAttackProcessCityBossTargetBullet::PreCreateBulletPool(const KorvoMasterData::MasterEnemyAttack&) {
    // A view into genericCommonParam, which keeps the ownership. It is null if the parameters are
    // of another type, and it must be set before SetupBulletPool, which returns early on null.
    genericParam = dynamic_cast<GenericParam*>(genericCommonParam.get());
    SetupBulletPool();
}

void EnemyAttackProcessCityBossTargetBullet::OnInitializeParameter(
    const KorvoMasterData::MasterEnemyAttack& row) {
    PreCreateBulletPool(row);
    // The points are placed around a boss, so without one only the pool is prepared.
    if (EnemySpineMiddleBossObject* boss = Context()) CreateFiringPositionObject(*boss);
}

void EnemyAttackProcessCityBossTargetBullet::SetupBulletPool() {
    if (!genericParam || !masterEnemyAttack) return;
    // One full attack on one target needs ShotCount bullets for each point: 5 shots make 15. In a
    // network play with 4 players this grows to 60, whether or not the special mode is on.
    int size = genericParam->ShotCount * FiringPositionCount;
    const EnemySpineMiddleBossObject* boss = Context();
    if (boss && boss->IsNetworkPlay()) size *= PlayerCount();
    EnsurePool(
        *masterEnemyAttack, kTargetBulletKind,
        BulletAssetOf(*masterEnemyAttack, IngameManagerDefs::LoadedObjects::EnemyAttackCityBossTargetBullet),
        size);
}

void EnemyAttackProcessCityBossTargetBullet::CreateFiringPositionObject(EnemySpineMiddleBossObject& boss) {
    const engine::Vector3 centre = boss.GetCenterPosition();
    const float scale = masterEnemyAttack->Scale();
    const float front = genericParam->ShotSpawnerFrontDistance * scale;
    const float wide = genericParam->ShotSpawnerWideDistance * scale;
    // The order of the offsets gives the pattern table its meaning, so the two must change
    // together. With a wide distance of 2 and a scale of 1.5 the outer points lie 3 to either side
    // of the centre.
    const engine::Vector3 offsets[FiringPositionCount] = {
        {-wide, -front, 0.0f}, {0.0f, -front, 0.0f}, {wide, -front, 0.0f}};
    for (int k = 0; k < FiringPositionCount; ++k) {
        engine::GameObject* point = CreateFiringPoint(boss, "firingPosition" + std::to_string(k + 1));
        point->transform()->SetPosition(centre + offsets[k]);
        firingPositionObjects[k] = point;
    }
}

std::vector<int> EnemyAttackProcessCityBossTargetBullet::GetFiringPositionList(
    const EnemySpineMiddleBossObject& boss) const {
    if (!genericParam) return {};
    const auto fixed = ShotPatternToFiringPositionIndex().find(genericParam->shotPattern);
    if (fixed != ShotPatternToFiringPositionIndex().end()) return fixed->second;
    // Random has no table entry and goes on to the draw below; None ends here with an empty list.
    if (genericParam->shotPattern != ShotPattern::Random) return {};
    MyRandom random = CreateAttackRandom(boss);
    std::vector<int> left = {0, 1, 2};
    std::vector<int> order;
    // Draws without replacement, so each point comes up exactly once. Drawing i = 1 from {0, 1, 2}
    // takes 1 and leaves {0, 2}; i = 1 again takes 2, and the last draw takes 0, giving the order
    // 1, 2, 0.
    while (!left.empty()) {
        const int i = random.Range(0, static_cast<int>(left.size()));
        order.push_back(left[static_cast<std::size_t>(i)]);
        left.erase(left.begin() + i);
    }
    return order;
}

engine::Task<void> EnemyAttackProcessCityBossTargetBullet::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    // The shared pointer is passed into the static coroutine so that the process stays alive while
    // the body is suspended.
    return BodyAsync(boss, SharedThis<EnemyAttackProcessCityBossTargetBullet>(), cancellation);
}

engine::Task<void> EnemyAttackProcessCityBossTargetBullet::BodyAsync(EnemySpineMiddleBossObject& boss,
                                                                     Self self,
                                                                     engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    const GenericParam* param = self->genericParam;
    if (!param || !self->masterEnemyAttack) co_return;
    // Drawn once for the whole attack, so in special mode all targets are shot at in the same
    // order.
    const std::vector<int> order = self->GetFiringPositionList(boss);
    const PlayerManager* players = PlayerManager::Instance();
    // Held as object references because a player may be gone by the time its burst fires; each
    // burst checks this itself.
    std::vector<engine::ObjectRef<Player>> targets;
    if (players && param->IsSpecialAttackMode)
        for (const auto& [id, player] : players->Players())
            targets.push_back(player);
    else if (players)
        targets.push_back(players->GetPlayerById(boss.HatePlayerId()));
    EnemyAttackPoolableBulletPool* pool = FindPool(*self->masterEnemyAttack, kTargetBulletKind);
    // No pool, no target or no firing order: the attack ends at once.
    if (!pool || order.empty()) co_return;
    // All bursts are reserved before the first wait. The table gets one row per target and firing
    // step, so 2 targets make 6 rows of ShotCount bullets, and the job updates the bullets of that
    // table.
    self->bulletUpdateJob = StartJob<EnemyAttackPoolableBulletUpdateJob>(
        boss, self->TakeBulletTable(pool, targets.size() * FiringPositionCount, param->ShotCount,
                                    self->bulletListTable));
    if (!self->bulletUpdateJob) co_return;
    if (!self->isSubAttackProcess) {
        co_await PlayMotionAsync(boss, self->GetAttackStartMotionName(), 1.0f, timerAdjustFrame,
                                 cancellation);
        self->LoopMotion(boss, self->GetAttackLoopMotionName());
    }
    // Each entry is the wait after burst k, so the second burst's delay sits in slot 0. With
    // delays of 30 and 45 frames the bursts start at about 0, 30 and 75; the 0 in the last slot
    // lets the next target follow without a set pause.
    const float delays[FiringPositionCount] = {param->SecondShotStattDelayFrame,
                                               param->ThirdShotStattDelayFrame, 0.0f};
    for (std::size_t t = 0; t < targets.size(); ++t)
        for (std::size_t k = 0; k < order.size(); ++k) {
            // order[k] picks the point, while k alone picks the table row. The position is read
            // when the burst starts and is kept for all its bullets; a point that is gone is
            // replaced by the boss's centre.
            engine::GameObject* point = self->firingPositionObjects[static_cast<std::size_t>(order[k])].Get();
            const engine::Vector3 at = point ? point->transform()->position() : boss.GetCenterPosition();
            self->PlayInGameEnemySound(static_cast<int>(self->masterEnemyAttack->AttackSoundKind()));
            // Not awaited, so a long burst can overlap the next one. The row is t * 3 + k: the
            // third burst at the second target uses row 5.
            ShotTargetBulletSingleAsync(boss, self, t * FiringPositionCount + k, at, targets[t], cancellation)
                .Forget();
            co_await boss.DelayFrameByEnemyDeltaTime(delays[k], 0.0f, cancellation);
        }
    if (!self->isSubAttackProcess) {
        co_await PlayMotionAsync(boss, self->GetAttackEndMotionName(), 1.0f, 0.0f, cancellation);
        self->LoopMotion(boss, IdleMotionName);
    }
    // Given the boss's release-or-destroy token instead of the attack's own, and not awaited, so
    // the attack can finish while its bullets are still flying.
    AttackCompleteCheckAsync(boss, self, boss.CancelByReleaseOrDestroy()).Forget();
}

engine::Task<void> EnemyAttackProcessCityBossTargetBullet::ShotTargetBulletSingleAsync(
    EnemySpineMiddleBossObject& boss, Self self, std::size_t listIndex, engine::Vector3 shotPosition,
    engine::ObjectRef<Player> target, engine::CancellationToken cancellation) {
    // A reference into the shared table, kept across waits: self keeps the table alive, and the
    // table must not be resized while a burst runs.
    const BulletRefs& burst = self->bulletListTable[listIndex];
    for (const auto& ref : burst) {
        // Looked up again for each bullet, so the aim follows a moving player and the burst stops
        // once the player is gone.
        const Player* player = target.Get();
        if (!player) co_return;
        // A bullet that no longer exists is skipped, but its interval is still waited, which keeps
        // the rhythm of the rest.
        if (EnemyAttackPoolableBulletBase* bullet = ref.Get())
            self->Fire(*bullet, boss, shotPosition,
                       MathMisc::CalcAngle(shotPosition, player->GetCenterPosition()),
                       *self->masterEnemyAttack);
        co_await boss.DelayFrameByEnemyDeltaTime(self->genericParam->ShotIntervalFrame, 0.0f, cancellation);
    }
}

engine::Task<void> EnemyAttackProcessCityBossTargetBullet::AttackCompleteCheckAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    // The lambda holds self by reference, which is valid because self lives in this coroutine's
    // frame until the wait is over. An empty table counts as finished at once.
    co_await engine::WaitUntil(
        [&self] {
            for (const BulletRefs& burst : self->bulletListTable)
                if (AnyActive(burst)) return false;
            return true;
        },
        engine::PlayerLoopTiming::Update, cancellation);
    // The job goes only after the wait, since active bullets still depend on it for their updates.
    if (self->bulletUpdateJob) self->bulletUpdateJob->Dispose();
    for (auto& point : self->firingPositionObjects)
        DestroyFiringPoint(point);
}
