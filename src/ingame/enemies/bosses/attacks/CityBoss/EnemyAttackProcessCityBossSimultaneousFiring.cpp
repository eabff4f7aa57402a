/*
 * Runs two shot patterns at once: rings of small flex-speed bullets from several points below the
 * boss, and fans of large bullets from its centre. Initialization reads both sub-attack rows and
 * sizes the pools, all filed under the attack's own row. BodyAsync takes the bullets into two
 * tables, starts a job for each kind, then launches the shots as forgotten coroutines. Those
 * coroutines pick bullets by position, so the order in which the tables are filled has to match
 * the order of firing. AttackCompleteCheck over both tables decides when the jobs are disposed and
 * the end motion plays.
 */
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSimultaneousFiring.h"

#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using SimultaneousIndex = EnemyAttackProcessCityBossSimultaneousFiring::VersatileIndex;
using SmallIndex = EnemyAttackProcessCityBossSimultaneousFiring::SmallBulletGenericParamIndex;
// The delay list holds whole numbers in ten-thousandths of a second: 15000 stands for 1.5 seconds.
constexpr float kRateDivisor = 10000.0f;

template <class Index>
int SimultaneousAt(Index index) {
    return static_cast<int>(index);
}

// The lower half circle's n middles of equal sectors: 180 + step / 2 + step k.
float LowerHalfAngle(int k, int n) {
    // For n = 4 the step is 45 and the angles are 202.5, 247.5, 292.5 and 337.5; n = 1 gives 270,
    // straight down. Callers have to keep n above 0.
    const float step = 180.0f / static_cast<float>(n);
    return 180.0f + step * 0.5f + step * static_cast<float>(k);
}
}  // namespace

std::unique_ptr<EnemyAttackProcessCityBossBase::GenericCommonParam>
EnemyAttackProcessCityBossSimultaneousFiring::CreateGenericParam(
    const KorvoMasterData::MasterEnemyAttack& row) {
    auto param = std::make_unique<GenericParam>();
    param->StartPosition = engine::Vector2(row.VersatileRate1(), row.VersatileRate2());
    const auto& parser = row.VersatileParser();
    // Without a parser just the start position is read, and the other fields keep their defaults.
    if (!parser) return param;
    param->StartMoveSpeed = parser->RateOrZero(SimultaneousAt(SimultaneousIndex::StartMoveSpeed));
    param->AttackStartDelay =
        parser->RateOrZero(SimultaneousAt(SimultaneousIndex::AttackStartDelay)) * FramesPerSecond;
    param->SmallBulletShotNum = parser->IntOrZero(SimultaneousAt(SimultaneousIndex::SmallBulletShotNum));
    const int delays = SimultaneousAt(SimultaneousIndex::OmniDirBulletShotDealySec);
    // A column beyond the row's count is read as an empty text, so a short row is not read past
    // its end. The place of a value in the list is the number of the point it delays.
    for (int value : SlashIntegers(delays < parser->Count ? parser->GetString(delays) : std::string()))
        param->OmniDirBulletShotDealyFrames.push_back(static_cast<float>(value) / kRateDivisor *
                                                      FramesPerSecond);
    param->SmallBulletShotOffset =
        parser->RateOrZero(SimultaneousAt(SimultaneousIndex::SmallBulletShotOffset));
    param->LargeBulletShotOffset =
        parser->RateOrZero(SimultaneousAt(SimultaneousIndex::LargeBulletShotOffset));
    param->LargeBulletShotDelay =
        parser->RateOrZero(SimultaneousAt(SimultaneousIndex::LargeBulletShotDelay)) * FramesPerSecond;
    return param;
}

void EnemyAttackProcessCityBossSimultaneousFiring::OnInitializeParameter(
    const KorvoMasterData::MasterEnemyAttack& row) {
    genericParam = dynamic_cast<GenericParam*>(genericCommonParam.get());
    // Either row may be missing. The pool set-up for it is then skipped, and BodyAsync returns
    // before using it.
    masterSmallBulletAttack = row.GetSubAttackMaster(static_cast<int>(SubAttackIndex::SmallBullet));
    masterLargeBulletAttack = row.GetSubAttackMaster(static_cast<int>(SubAttackIndex::LargeBullet));
    // Cleared first, so a missing row or parser leaves no values from an earlier call.
    smallBulletGenericParam = {};
    if (const KorvoMasterData::MasterEnemyAttack* small = masterSmallBulletAttack) {
        SmallBulletGenericParam& param = smallBulletGenericParam;
        // Assigns just the ring part shared with other attacks; the fields below belong to the
        // small bullets alone.
        static_cast<RingShots&>(param) = ReadRingShots(*small);
        if (const auto& parser = small->VersatileParser()) {
            param.FirstAccelSpeed = parser->RateOrZero(SimultaneousAt(SmallIndex::FirstAccelSpeed));
            // The acceleration times are stored as whole frames, unlike the wait time below, which
            // is in seconds and gets converted.
            param.FirstAccelFrame =
                static_cast<float>(parser->IntOrZero(SimultaneousAt(SmallIndex::FirstAccelFrame)));
            param.DecelerationSpeed = parser->RateOrZero(SimultaneousAt(SmallIndex::DecelerationSpeed));
            param.WaitTimeFrame =
                parser->RateOrZero(SimultaneousAt(SmallIndex::WaitTimeSecond)) * FramesPerSecond;
            param.SecondAccelSpeed = parser->RateOrZero(SimultaneousAt(SmallIndex::SecondAccelSpeed));
            param.SecondAccelFrame =
                static_cast<float>(parser->IntOrZero(SimultaneousAt(SmallIndex::SecondAccelFrame)));
            const int colors = SimultaneousAt(SmallIndex::BulletColorTypes);
            param.BulletColorTypes =
                ParseBulletColors(colors < parser->Count ? parser->GetString(colors) : std::string(),
                                  OmniDirectionBulletAssets(), small->EnemyKind());
        }
    }
    largeBulletGenericParam = {};
    if (const KorvoMasterData::MasterEnemyAttack* large = masterLargeBulletAttack)
        largeBulletGenericParam = ReadRingShots(*large);
    // Comes last, because the pool sizes are products of the parameters read above.
    SetupSmallBulletPools();
    SetupLeargeBulletPool();
}

// Gives the colour of a ring from its number. Pool sizing and bullet taking both ask here, which
// keeps the number of bullets per colour the same in both.
EnemyAttackProcessCityBossBase::BulletColor EnemyAttackProcessCityBossSimultaneousFiring::GetNextBulletColor(
    int shotCount) const {
    return NextBulletColor(smallBulletGenericParam.BulletColorTypes, shotCount);
}

void EnemyAttackProcessCityBossSimultaneousFiring::SetupSmallBulletPools() {
    if (!genericParam || !masterEnemyAttack || !masterSmallBulletAttack) return;
    // Counts how many rings use each colour, since each colour has its own pool.
    std::map<BulletColor, int> rings;
    for (int s = 0; s < smallBulletGenericParam.ShotCount; ++s)
        ++rings[GetNextBulletColor(s)];
    // The size covers all points: a colour used by 3 rings, with 4 points and 12 bullets a ring,
    // needs 3 x 4 x 12 = 144. An enemy kind without a line in the table gets no pools.
    for (const ColorAssets& line : OmniDirectionBulletAssets())
        if (line.enemyKind == masterEnemyAttack->EnemyKind())
            for (const auto& [color, count] : rings)
                EnsurePool(
                    *masterEnemyAttack, static_cast<int>(color), line.Of(color),
                    count * genericParam->SmallBulletShotNum * smallBulletGenericParam.NumOfBulletsFire);
}

void EnemyAttackProcessCityBossSimultaneousFiring::SetupLeargeBulletPool() {
    if (!masterEnemyAttack || !masterLargeBulletAttack) return;
    const IngameManagerDefs::LoadedObjects kind =
        BulletAssetOf(*masterLargeBulletAttack,
                      IngameManagerDefs::LoadedObjects::EnemyAttackCityBossSimultaneousLargeBullet);
    // The asset comes from the large bullets' row but the pool is filed under the attack's own
    // row, next to the colour pools. Its kind number therefore has to differ from the colours'
    // numbers.
    EnsurePool(*masterEnemyAttack, kLargeBulletKind, kind,
               largeBulletGenericParam.NumOfBulletsFire * largeBulletGenericParam.ShotCount);
}

// Fills one flat list per point, ring after ring, the layout ShotSmallBullletAsync counts on when
// it computes an index.
void EnemyAttackProcessCityBossSimultaneousFiring::SetupSmallBulletList() {
    flexSpeedBulletListTable.clear();
    for (int k = 0; k < genericParam->SmallBulletShotNum; ++k) {
        BulletRefs& list = flexSpeedBulletListTable[k];
        for (int s = 0; s < smallBulletGenericParam.ShotCount; ++s)
            for (EnemyAttackPoolableBulletBase* bullet :
                 TakeBullets(FindPool(*masterEnemyAttack, static_cast<int>(GetNextBulletColor(s))),
                             smallBulletGenericParam.NumOfBulletsFire)) {
                // Firing needs the flex-speed setters, so a bullet of another type goes straight
                // back instead of staying lent and unused.
                if (dynamic_cast<EnemyAttackCityBossFlexSpeedBullet*>(bullet))
                    list.emplace_back(bullet);
                else
                    GiveBack(*bullet);
            }
    }
}

// Makes one list per fan. Without a pool the table stays empty, and ShotLargeBullet then returns
// at once.
void EnemyAttackProcessCityBossSimultaneousFiring::SetupLargeBulletList() {
    largeBulletListTable.clear();
    EnemyAttackPoolableBulletPool* pool = FindPool(*masterEnemyAttack, kLargeBulletKind);
    if (!pool) return;
    for (int f = 0; f < largeBulletGenericParam.ShotCount; ++f)
        largeBulletListTable.push_back(RefsOf(TakeBullets(pool, largeBulletGenericParam.NumOfBulletsFire)));
}

// Both tables have to be idle. Empty lists count as finished, so a pattern without bullets does
// not hold up the end.
bool EnemyAttackProcessCityBossSimultaneousFiring::AttackCompleteCheck() const {
    for (const auto& [point, list] : flexSpeedBulletListTable)
        if (AnyActive(list)) return false;
    for (const BulletRefs& fan : largeBulletListTable)
        if (AnyActive(fan)) return false;
    return true;
}

engine::Task<void> EnemyAttackProcessCityBossSimultaneousFiring::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessCityBossSimultaneousFiring>(), cancellation);
}

engine::Task<void> EnemyAttackProcessCityBossSimultaneousFiring::BodyAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    const GenericParam* param = self->genericParam;
    // Both sub-attack rows are required: with one missing, neither pattern is fired.
    if (!param || !self->masterEnemyAttack || !self->masterSmallBulletAttack ||
        !self->masterLargeBulletAttack)
        co_return;
    // A speed of 0 skips the start delay along with the walk.
    if (param->StartMoveSpeed != 0.0f) {
        co_await MoveToStartLocationAsync(boss, self, cancellation);
        co_await boss.DelayFrameByEnemyDeltaTime(param->AttackStartDelay, timerAdjustFrame, cancellation);
    }
    // The bullets are taken before the jobs start, because the jobs get their full lists here and
    // the shots below add nothing to them.
    self->SetupSmallBulletList();
    self->SetupLargeBulletList();
    BulletList small;
    // Flattens the tables for the jobs. The tables themselves stay, as the shots still need to
    // know the point, ring and fan of a bullet.
    for (const auto& [point, list] : self->flexSpeedBulletListTable)
        for (EnemyAttackPoolableBulletBase* bullet : Held(list))
            small.push_back(bullet);
    BulletList large;
    for (const BulletRefs& fan : self->largeBulletListTable)
        for (EnemyAttackPoolableBulletBase* bullet : Held(fan))
            large.push_back(bullet);
    // The two kinds are driven by different jobs: the small ones by the city boss's own, the large
    // ones by the common one.
    self->smallBulletUpdateJob = StartJob<EnemyAttackCityBossSmallBulletUpdateJob>(boss, std::move(small));
    self->largeBulletUpdateJob = StartJob<EnemyAttackPoolableBulletUpdateJob>(boss, std::move(large));

    co_await PlayMotionAsync(boss, self->GetAttackStartMotionName(), 1.0f, 0.0f, cancellation);
    self->LoopMotion(boss, self->GetAttackLoopMotionName());
    // Read once after the start motion, so all points are laid out around the same centre even if
    // a delayed one fires later.
    const engine::Vector3 centre = boss.GetCenterPosition();
    const int points = param->SmallBulletShotNum;
    for (int k = 0; k < points; ++k) {
        const engine::Vector3 at =
            centre + MathMisc::AngleToDirection(LowerHalfAngle(k, points)) * param->SmallBulletShotOffset;
        // Points beyond the end of the delay list fire without a delay.
        const float delay = static_cast<std::size_t>(k) < param->OmniDirBulletShotDealyFrames.size()
                                ? param->OmniDirBulletShotDealyFrames[static_cast<std::size_t>(k)]
                                : 0.0f;
        // Forgotten, so the delays all count from this moment and do not add up: delays of 0, 30
        // and 60 frames fire 30 frames apart.
        DelayOmniDirectionBulletShotAsync(boss, self, k, at, delay, cancellation).Forget();
    }
    co_await boss.DelayFrameByEnemyDeltaTime(param->LargeBulletShotDelay, 0.0f, cancellation);
    ShotLargeBullet(boss, self, cancellation).Forget();
    // Uses the boss's token instead of the attack's, unlike the waits around it. The check reads
    // the tables through self, which this coroutine's frame keeps alive.
    co_await engine::WaitUntil([&self] { return self->AttackCompleteCheck(); },
                               engine::PlayerLoopTiming::Update, boss.CancelByReleaseOrDestroy());
    // Disposed after the wait, when no bullet in the tables is active and the jobs have nothing
    // left to move.
    if (self->smallBulletUpdateJob) self->smallBulletUpdateJob->Dispose();
    if (self->largeBulletUpdateJob) self->largeBulletUpdateJob->Dispose();
    co_await PlayMotionAsync(boss, self->GetAttackEndMotionName(), 1.0f, 0.0f, cancellation);
    self->LoopMotion(boss, IdleMotionName);
}

engine::Task<void> EnemyAttackProcessCityBossSimultaneousFiring::DelayOmniDirectionBulletShotAsync(
    EnemySpineMiddleBossObject& boss, Self self, int point, engine::Vector3 startPosition,
    float shotStartDealy, engine::CancellationToken cancellation) {
    // Holds back the point's first ring; the spacing of the rings after it is up to
    // ShotSmallBullletAsync.
    co_await boss.DelayFrameByEnemyDeltaTime(shotStartDealy, 0.0f, cancellation);
    ShotSmallBullletAsync(boss, self, point, startPosition, cancellation).Forget();
}

engine::Task<void> EnemyAttackProcessCityBossSimultaneousFiring::ShotSmallBullletAsync(
    EnemySpineMiddleBossObject& boss, Self self, int point, engine::Vector3 startPosition,
    engine::CancellationToken cancellation) {
    const SmallBulletGenericParam& param = self->smallBulletGenericParam;
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterSmallBulletAttack;
    // Guards the division below.
    if (param.NumOfBulletsFire < 1) co_return;
    // Spreads a ring over the full circle: 12 bullets are 30 degrees apart, from 0 to 330.
    const float step = 360.0f / static_cast<float>(param.NumOfBulletsFire);
    // A reference into the table, so the table must not be cleared while rings are still being
    // fired.
    const BulletRefs& list = self->flexSpeedBulletListTable[point];
    const std::size_t perRing = static_cast<std::size_t>(param.NumOfBulletsFire);
    for (int ring = 0; ring < param.ShotCount; ++ring) {
        self->PlayInGameEnemySound(static_cast<int>(row.AttackSoundKind()));
        for (std::size_t i = 0; i < perRing; ++i) {
            // Skips the rings already fired: with 12 bullets a ring, ring 2 and bullet 5 give
            // index 29.
            const std::size_t index = static_cast<std::size_t>(ring) * perRing + i;
            auto* bullet = index < list.size()
                               ? dynamic_cast<EnemyAttackCityBossFlexSpeedBullet*>(list[index].Get())
                               : nullptr;
            // A gap in the list leaves a gap in the ring, as the other bullets take their angles
            // from their own number.
            if (!bullet) continue;
            self->Fire(*bullet, boss, startPosition, step * static_cast<float>(i), row);
            // The speed plan is the same for all rings: a first acceleration, a slowing down, a
            // wait and a second acceleration. No wait stands between Fire and these setters, so
            // the coroutine never pauses with a bullet half set up.
            bullet->SetFirstAccelSpeed(param.FirstAccelSpeed);
            bullet->SetFirstAccelFrame(param.FirstAccelFrame);
            bullet->SetDecelerationSpeed(param.DecelerationSpeed);
            bullet->SetWaitTimeFrame(param.WaitTimeFrame);
            bullet->SetSecondAccelSpeed(param.SecondAccelSpeed);
            bullet->SetSecondAccelFrame(param.SecondAccelFrame);
        }
        co_await boss.DelayFrameByEnemyDeltaTime(param.ShotIntervalFrame, 0.0f, cancellation);
    }
}

engine::Task<void> EnemyAttackProcessCityBossSimultaneousFiring::ShotLargeBullet(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const LargeBulletGenericParam& param = self->largeBulletGenericParam;
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterLargeBulletAttack;
    // The count is checked because LowerHalfAngle divides by it.
    if (self->largeBulletListTable.empty() || param.NumOfBulletsFire < 1) co_return;
    // Read once, so later fans leave from the same centre even if the boss has moved.
    const engine::Vector3 base = boss.GetCenterPosition();
    // Sounds once for the whole series of fans, while the small bullets sound once per ring.
    self->PlayInGameEnemySound(static_cast<int>(row.AttackSoundKind()));
    for (const BulletRefs& fan : self->largeBulletListTable) {
        for (std::size_t b = 0; b < fan.size(); ++b) {
            EnemyAttackPoolableBulletBase* bullet = fan[b].Get();
            if (!bullet) continue;
            // The angle serves as both place and heading, so a bullet starts at the offset from
            // the centre and flies straight outward. Three bullets go to 210, 270 and 330 degrees,
            // and the next fan repeats the same angles.
            const float angle = LowerHalfAngle(static_cast<int>(b), param.NumOfBulletsFire);
            self->Fire(*bullet, boss,
                       base + MathMisc::AngleToDirection(angle) * self->genericParam->LargeBulletShotOffset,
                       angle, row);
        }
        co_await boss.DelayFrameByEnemyDeltaTime(param.ShotIntervalFrame, 0.0f, cancellation);
    }
}
