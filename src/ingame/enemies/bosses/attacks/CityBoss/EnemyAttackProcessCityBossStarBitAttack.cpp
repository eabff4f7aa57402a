/*
 * Reads the star rows into parameters, sizes one pool for large stars and one for small stars, and
 * then runs the launch as a set of coroutines. BodyAsync takes the bullets up front, starts one
 * job for them and launches the large stars in turn. Each launch starts two detached tasks, one
 * that fires the rings and one that takes the star back at its goal. A last detached task disposes
 * of the job once no star is active. Parameters must be read before the pools are set up, and the
 * lists filled before the first launch, because the tasks index into them.
 */
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossStarBitAttack.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using StarIndex = EnemyAttackProcessCityBossStarBitAttack::SmallBulletGenericParamIndex;
using StarBulletKind = EnemyAttackProcessCityBossStarBitAttack::BulletKind;
using StarSound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
// Arrival is tested with a tolerance because a position advanced in float steps can hardly be
// expected to equal the goal exactly.
constexpr float kGoalDistance = 0.1f;
const engine::Vector3 kCellCentre(0.5f, 0.5f, 0.0f);

int StarKind(StarBulletKind kind) {
    return static_cast<int>(kind);
}
// With the map at (10, 20, 0), cell (3, 4) becomes (13.5, 24.5, 0); z comes from the map alone.
engine::Vector3 OnMap(engine::Vector3 map, engine::Vector2 cell) {
    return map + engine::Vector3(cell.x, cell.y, 0.0f) + kCellCentre;
}
}  // namespace

EnemyAttackProcessCityBossStarBitAttack::StartBitGenericParam
EnemyAttackProcessCityBossStarBitAttack::CreateStarBitGenericParam(
    const KorvoMasterData::MasterEnemyAttack& row) {
    StartBitGenericParam param;
    param.NumOfBulletsFire = row.Versatile1();
    param.ShotCount = row.Versatile2();
    // The row gives seconds, while the delays in BodyAsync and the ring task count frames, so the
    // value is converted once here. A value of 0.5 becomes half of FramesPerSecond.
    param.ShotIntervalFrame = row.VersatileRate3() * FramesPerSecond;
    // Without a parser the positions, the offset and the launch delay keep their defaults, so the
    // next star follows with a delay of 0 frames.
    if (const auto& parser = row.VersatileParser()) {
        const auto text = [&parser](StarIndex index) {
            const int at = static_cast<int>(index);
            // The row may list fewer values than the enum names, so the count is checked before
            // the string is read.
            return at < parser->Count ? parser->GetString(at) : std::string();
        };
        param.StartPosition = ParseVector2(text(StarIndex::StartPosition));
        param.EndPosition = ParseVector2(text(StarIndex::EndPosition));
        param.ShotOffset = parser->RateOrZero(static_cast<int>(StarIndex::ShotOffset));
        param.NextShotDelayFrame =
            parser->RateOrZero(static_cast<int>(StarIndex::NextShotDelaySec)) * FramesPerSecond;
    }
    return param;
}

void EnemyAttackProcessCityBossStarBitAttack::CrateStarBitParams(
    const KorvoMasterData::MasterEnemyAttack& row) {
    // This runs both when pools are pre-created and when the attack is initialised, so old entries
    // must go or the bits would be doubled.
    startBitParams.clear();
    smallStarAtackParam = row.GetSubAttackMaster(static_cast<int>(SubAttackIndex::SmallStar));
    // Without the small star row no bits are read either, and the null pointer left behind makes
    // BodyAsync return at once.
    if (!smallStarAtackParam) return;
    smallStarGenericParam = {smallStarAtackParam->VersatileRate1(),
                             static_cast<float>(smallStarAtackParam->Versatile2())};
    // Missing rows are skipped, so an index into startBitParams is not a sub row number: if rows 1
    // and 3 exist and row 2 does not, they become entries 0 and 1.
    for (int i = static_cast<int>(SubAttackIndex::LargeStar); i < row.SubAttackCount(); ++i)
        if (const KorvoMasterData::MasterEnemyAttack* bit = row.GetSubAttackMaster(i))
            startBitParams.push_back({bit, CreateStarBitGenericParam(*bit)});
}

void EnemyAttackProcessCityBossStarBitAttack::PreCreateBulletPool(
    const KorvoMasterData::MasterEnemyAttack& row) {
    // Must come first, since both pool sizes are computed from startBitParams.
    CrateStarBitParams(row);
    SetupSmallStarBulletPools();
    SetupLeargeStarBulletPool();
}

void EnemyAttackProcessCityBossStarBitAttack::OnInitializeParameter(
    const KorvoMasterData::MasterEnemyAttack& row) {
    const EnemySpineMiddleBossObject* boss = Context();
    // Falls back to the origin when there is no boss or no map host, which makes the star
    // positions plain cell coordinates.
    mapPosition = boss && boss->MapHost() ? boss->MapHost()->GetPosition() : engine::Vector3();
    PreCreateBulletPool(row);
}

void EnemyAttackProcessCityBossStarBitAttack::SetupSmallStarBulletPools() {
    if (!masterEnemyAttack || !smallStarAtackParam) return;
    // BodyAsync takes the stars for every ring before the first launch, so the pool has to cover
    // the sum. Two bits with 8 stars in 3 rings and 6 stars in 2 rings need 24 + 12 = 36.
    int size = 0;
    for (const StarBitParam& bit : startBitParams)
        size += bit.genericParam.NumOfBulletsFire * bit.genericParam.ShotCount;
    const IngameManagerDefs::LoadedObjects kind = BulletAssetOf(
        *smallStarAtackParam, IngameManagerDefs::LoadedObjects::EnemyAttackCityBossStarBitSmallStar);
    // The pool is registered under the main row although the asset comes from the small star row;
    // BodyAsync looks it up with the same row and kind, so the two places must change together.
    EnsurePool(*masterEnemyAttack, StarKind(StarBulletKind::SmallBullet), kind, size);
}

void EnemyAttackProcessCityBossStarBitAttack::SetupLeargeStarBulletPool() {
    if (!masterEnemyAttack) return;
    const IngameManagerDefs::LoadedObjects kind = BulletAssetOf(
        *masterEnemyAttack, IngameManagerDefs::LoadedObjects::EnemyAttackCityBossStarBitLargeStar);
    // One large star per bit is enough, as BodyAsync takes a single one for each entry.
    EnsurePool(*masterEnemyAttack, StarKind(StarBulletKind::LargeBullet), kind,
               static_cast<int>(startBitParams.size()));
}

bool EnemyAttackProcessCityBossStarBitAttack::AttackCompleteCheck() const {
    // A large star still in flight may have rings left to fire, so the attack is not complete even
    // if no small star is active at that moment.
    if (AnyActive(largeBulletList)) return false;
    for (const BulletRefs& list : smallBulletListTable)
        if (AnyActive(list)) return false;
    return true;
}

engine::Task<void> EnemyAttackProcessCityBossStarBitAttack::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    // Passes a shared pointer to this object, which keeps it alive while the body and its detached
    // tasks are suspended.
    return BodyAsync(boss, SharedThis<EnemyAttackProcessCityBossStarBitAttack>(), cancellation);
}

engine::Task<void> EnemyAttackProcessCityBossStarBitAttack::BodyAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    if (!self->masterEnemyAttack || !self->smallStarAtackParam) co_return;
    EnemyAttackPoolableBulletPool* largePool =
        FindPool(*self->masterEnemyAttack, StarKind(StarBulletKind::LargeBullet));
    EnemyAttackPoolableBulletPool* smallPool =
        FindPool(*self->masterEnemyAttack, StarKind(StarBulletKind::SmallBullet));
    self->largeBulletList.clear();
    self->smallBulletListTable.clear();
    self->launchedBits.clear();
    BulletList all;
    BulletList smalls;
    for (std::size_t k = 0; k < self->startBitParams.size(); ++k) {
        const BulletList large = self->TakeBullets(largePool, 1);
        if (large.empty()) continue;
        // The ring task needs the shot animation of this concrete type, so a bullet of another
        // type goes straight back and its bit is skipped.
        if (!dynamic_cast<EnemyAttackCityBossLargeStartBullet*>(large.front())) {
            self->GiveBack(*large.front());
            continue;
        }
        const StartBitGenericParam& bit = self->startBitParams[k].genericParam;
        // The rings outlive the attack: their stars go back with their large star, not at the exit.
        const BulletList small = self->TakeBullets(smallPool, bit.ShotCount * bit.NumOfBulletsFire, false);
        self->largeBulletList.emplace_back(large.front());
        self->smallBulletListTable.push_back(RefsOf(small));
        // Keeps launch slots matched to parameters when a bit is skipped. If bit 1 of bits 0 to 2
        // gets no star, launchedBits is {0, 2}, and slot 1 in the bullet lists belongs to
        // startBitParams[2].
        self->launchedBits.push_back(k);
        all.push_back(large.front());
        smalls.insert(smalls.end(), small.begin(), small.end());
    }
    // The attack needs both kinds of star. If either is missing altogether, what was taken goes
    // back and the lists are emptied, so no reference to a returned bullet remains, and the body
    // ends before any motion plays.
    if (all.empty() || smalls.empty()) {
        for (EnemyAttackPoolableBulletBase* bullet : all)
            self->GiveBack(*bullet);
        for (EnemyAttackPoolableBulletBase* bullet : smalls)
            self->GiveBack(*bullet);
        self->largeBulletList.clear();
        self->smallBulletListTable.clear();
        co_return;
    }
    all.insert(all.end(), smalls.begin(), smalls.end());
    self->bulletUpdateJob = StartJob<EnemyAttackPoolableBulletUpdateJob>(boss, std::move(all));
    if (!self->isSubAttackProcess) {
        co_await PlayMotionAsync(boss, self->GetAttackStartMotionName(), 1.0f, timerAdjustFrame,
                                 cancellation);
        self->LoopMotion(boss, self->GetAttackLoopMotionName());
    }
    for (std::size_t n = 0; n < self->launchedBits.size(); ++n) {
        const StarBitParam& bit = self->startBitParams[self->launchedBits[n]];
        // The reference is read again at launch because earlier launches have waited in between
        // and the star may no longer exist.
        EnemyAttackPoolableBulletBase* star = self->largeBulletList[n].Get();
        if (star) {
            const engine::Vector3 from = OnMap(self->mapPosition, bit.genericParam.StartPosition);
            const engine::Vector3 to = OnMap(self->mapPosition, bit.genericParam.EndPosition);
            self->Fire(*star, boss, from, MathMisc::CalcAngle(from, to), *bit.attackParam);
            self->PlayInGameEnemySound(static_cast<int>(StarSound::CityBossShotStarBitAttackLargeStar));
            // Both tasks run on the boss's token, not on the attack's. Cancelling the attack
            // therefore stops further launches, while stars already launched keep firing rings and
            // are still taken back at their goal.
            ShotSmallStarBullletAsync(boss, self, n, boss.CancelByReleaseOrDestroy()).Forget();
            MoveToEndPositionAsync(boss, star, to, boss.CancelByReleaseOrDestroy()).Forget();
        }
        // Awaited even if the star was gone, so later launches keep their timing. It also follows
        // the last launch, which delays the end motion.
        co_await boss.DelayFrameByEnemyDeltaTime(bit.genericParam.NextShotDelayFrame, 0.0f, cancellation);
    }
    if (!self->isSubAttackProcess) {
        co_await PlayMotionAsync(boss, self->GetAttackEndMotionName(), 1.0f, 0.0f, cancellation);
        self->LoopMotion(boss, IdleMotionName);
    }
    // Started after the last launch, because a check between two launches could find nothing
    // active and dispose of the job too early. It is detached so that the body can finish while
    // stars are still flying.
    AttackCompleteCheckAsync(boss, self, boss.CancelByReleaseOrDestroy()).Forget();
}

engine::Task<void> EnemyAttackProcessCityBossStarBitAttack::AttackCompleteCheckAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    co_await engine::WaitUntil([&self] { return self->AttackCompleteCheck(); },
                               engine::PlayerLoopTiming::Update, cancellation);
    if (self->bulletUpdateJob) self->bulletUpdateJob->Dispose();
}

engine::Task<void> EnemyAttackProcessCityBossStarBitAttack::MoveToEndPositionAsync(
    EnemySpineMiddleBossObject& boss, StarRef largeStar, engine::Vector3 goal,
    engine::CancellationToken cancellation) {
    // The distance test has to wait until the star's requested initialisation is done, or it could
    // measure a position from before the launch. A star that has vanished ends the wait too.
    co_await engine::WaitUntil([&largeStar] { return !largeStar || !largeStar->IsRequestInitializeBullet(); },
                               engine::PlayerLoopTiming::Update, cancellation);
    co_await engine::WaitUntil(
        [&largeStar, goal] {
            const EnemyAttackPoolableBulletBase* star = largeStar.Get();
            return !star || !star->gameObject()->activeSelf() ||
                   IsNearToTarget(goal, star->transform()->position(), kGoalDistance);
        },
        engine::PlayerLoopTiming::Update, cancellation);
    // The wait also ends when the star is destroyed or already inactive, so it is checked again to
    // avoid releasing it twice.
    if (EnemyAttackPoolableBulletBase* star = largeStar.Get(); star && star->gameObject()->activeSelf())
        star->ReleaseBullet();
}

engine::Task<void> EnemyAttackProcessCityBossStarBitAttack::ShotSmallStarBullletAsync(
    EnemySpineMiddleBossObject& boss, Self self, std::size_t n, engine::CancellationToken cancellation) {
    const StarRef largeRef = self->largeBulletList[n];
    // This and the list below are references into vectors that BodyAsync relies on being complete
    // before launch; resizing either vector while this coroutine is suspended would leave them
    // dangling.
    const StartBitGenericParam& bit = self->startBitParams[self->launchedBits[n]].genericParam;
    const BulletRefs& smalls = self->smallBulletListTable[n];
    // The star's life on this launch: once it has been given back, its rings stop.
    const auto flying = [&largeRef] {
        const EnemyAttackPoolableBulletBase* star = largeRef.Get();
        return star && star->gameObject()->activeSelf();
    };
    co_await engine::WaitUntil([&largeRef] { return !largeRef || !largeRef->IsRequestInitializeBullet(); },
                               engine::PlayerLoopTiming::Update, cancellation);
    // A direction of exactly 1 reverses the spin, and any other value keeps the sign: speed 90
    // gives -90 for direction 1 and 90 for 0. The comparison is exact because the value was
    // converted from an integer.
    const float spin = self->smallStarGenericParam.SmallStarRotationDir == 1.0f
                           ? -self->smallStarGenericParam.SmallStarRotationSpeed
                           : self->smallStarGenericParam.SmallStarRotationSpeed;
    // Clamped before the cast, since a negative count would turn into a huge unsigned number. A
    // count of 0 skips the ring loop.
    const std::size_t perRing = static_cast<std::size_t>(std::max(bit.NumOfBulletsFire, 0));
    std::size_t fired = 0;
    for (int ring = 0; ring < bit.ShotCount && perRing > 0; ++ring) {
        auto* large = dynamic_cast<EnemyAttackCityBossLargeStartBullet*>(largeRef.Get());
        if (!flying() || !large) break;
        large->PlayShotAnimation();
        co_await boss.DelayFrameByEnemyDeltaTime(kRingChargeFrame, 0.0f, cancellation);
        // The star may have been taken back or destroyed during the charge, so both the reference
        // and its state are checked again before firing.
        large = dynamic_cast<EnemyAttackCityBossLargeStartBullet*>(largeRef.Get());
        if (!flying() || !large) break;
        self->PlayInGameEnemySound(static_cast<int>(StarSound::CityBossShotStarBitAttackSmallStar));
        // Read after the charge, so the ring opens around the star's current position and not
        // where it began charging.
        const engine::Vector3 base = large->transform()->position();
        for (std::size_t i = 0; i < perRing; ++i) {
            // The rings share one flat list in firing order: with 8 stars per ring, star 3 of ring
            // 2 is entry 19. The list may be shorter than planned, hence the bounds check.
            const std::size_t index = static_cast<std::size_t>(ring) * perRing + i;
            EnemyAttackPoolableBulletBase* small = index < smalls.size() ? smalls[index].Get() : nullptr;
            if (!small) continue;
            // Spreads the ring evenly: 8 stars stand 45 degrees apart, so star 3 gets 135. The
            // same angle sets both the offset from the centre and the firing direction.
            const float angle = 360.0f / static_cast<float>(perRing) * static_cast<float>(i);
            self->Fire(*small, boss, base + MathMisc::AngleToDirection(angle) * bit.ShotOffset, angle,
                       *self->smallStarAtackParam);
            small->SetRotationSpeed(spin);
        }
        // Counts entries used up by finished rings, capped at the list size. With 3 rings of 8 and
        // the star lost during the second charge, fired stays 8 and entries 8 to 23 go back below.
        fired = std::min(smalls.size(), static_cast<std::size_t>(ring + 1) * perRing);
        large->StopShotAnimation();
        // The next charge begins after this wait, so rings are the interval plus kRingChargeFrame
        // apart: an interval of 18 gives 18 + 42 = 60 frames.
        co_await boss.DelayFrameByEnemyDeltaTime(bit.ShotIntervalFrame, 0.0f, cancellation);
    }
    // The rings a given-back star never fired go back with it.
    for (std::size_t i = fired; i < smalls.size(); ++i)
        if (EnemyAttackPoolableBulletBase* small = smalls[i].Get()) self->GiveBack(*small);
}
