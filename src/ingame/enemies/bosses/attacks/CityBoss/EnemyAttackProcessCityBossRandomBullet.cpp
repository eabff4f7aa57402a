/*
 * Places large stars around the boss in a randomly turned pattern, lets them grow, then sends them
 * in towards its centre, where they break. Two rows drive it: the main row gives the count,
 * colours, pools, first scale and erase radius, the LargeStar sub row the star's set-up, delays,
 * spin and final scale. BodyAsync takes and fires the stars held still, then leaves each to its
 * own DelayBullletScaleChangeAsync, which grows and frees it, while FinishMoveCheckLoopAsync
 * breaks those that come near the centre. These coroutines share randomBulletList, whose entries
 * are matched by position with shotIndices. The attack lasts until AttackCompleteCheck finds the
 * colours' pools without active bullets.
 */
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossRandomBullet.h"

#include <cmath>
#include <map>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using RandomIndex = EnemyAttackProcessCityBossRandomBullet::VersatileIndex;
using StarParamIndex = EnemyAttackProcessCityBossRandomBullet::LargeStarGenericParamIndex;
using RandomSound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
using RandomLoaded = IngameManagerDefs::LoadedObjects;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

template <class Index>
int RandomAt(Index index) {
    return static_cast<int>(index);
}
}  // namespace

const EnemyAttackProcessCityBossBase::ColorAssetTable&
EnemyAttackProcessCityBossRandomBullet::RandomBulletAssets() {
    // Built once, on the first call, and shared by reference from then on. The fourth slot holds a
    // green star for the two water bosses and a purple one for the wood boss; the fifth is None
    // for all three, so no pool is made from it.
    static const ColorAssetTable table = {
        {EnemyDefs::Kind::BossWaterCityBoss,
         {RandomLoaded::EnemyAttackCityBossRandomRedBullet, RandomLoaded::EnemyAttackCityBossRandomBlueBullet,
          RandomLoaded::EnemyAttackCityBossRandomYellowBullet,
          RandomLoaded::EnemyAttackCityBossRandomGreenBullet, RandomLoaded::None}},
        {EnemyDefs::Kind::BossWoodCityBoss,
         {RandomLoaded::EnemyAttackWoodCityBossRandomRedBullet,
          RandomLoaded::EnemyAttackWoodCityBossRandomBlueBullet,
          RandomLoaded::EnemyAttackWoodCityBossRandomYellowBullet,
          RandomLoaded::EnemyAttackWoodCityBossRandomPurpleBullet, RandomLoaded::None}},
        {EnemyDefs::Kind::BossWaterRareCityBoss,
         {RandomLoaded::EnemyAttackWaterRareCityBossRandomRedBullet,
          RandomLoaded::EnemyAttackWaterRareCityBossRandomBlueBullet,
          RandomLoaded::EnemyAttackWaterRareCityBossRandomYellowBullet,
          RandomLoaded::EnemyAttackWaterRareCityBossRandomGreenBullet, RandomLoaded::None}},
    };
    return table;
}

const EnemyAttackProcessCityBossBase::ColorAssetTable&
EnemyAttackProcessCityBossRandomBullet::RandomBulletBreakEffectAssets() {
    // Keeps the same boss kinds and slot order as RandomBulletAssets, because the body looks up
    // both tables with the same colour; a slot changed in one needs its partner changed in the
    // other, or a star breaks in the wrong colour.
    static const ColorAssetTable table = {
        {EnemyDefs::Kind::BossWaterCityBoss,
         {RandomLoaded::CityBossRandomRedBulletBreakEffect, RandomLoaded::CityBossRandomBlueBulletBreakEffect,
          RandomLoaded::CityBossRandomYellowBulletBreakEffect,
          RandomLoaded::CityBossRandomGreenBulletBreakEffect, RandomLoaded::None}},
        {EnemyDefs::Kind::BossWoodCityBoss,
         {RandomLoaded::WoodCityBossRandomRedBulletBreakEffect,
          RandomLoaded::WoodCityBossRandomBlueBulletBreakEffect,
          RandomLoaded::WoodCityBossRandomYellowBulletBreakEffect,
          RandomLoaded::WoodCityBossRandomPurpleBulletBreakEffect, RandomLoaded::None}},
        {EnemyDefs::Kind::BossWaterRareCityBoss,
         {RandomLoaded::WaterRareCityBossRandomRedBulletBreakEffect,
          RandomLoaded::WaterRareCityBossRandomBlueBulletBreakEffect,
          RandomLoaded::WaterRareCityBossRandomYellowBulletBreakEffect,
          RandomLoaded::WaterRareCityBossRandomGreenBulletBreakEffect, RandomLoaded::None}},
    };
    return table;
}

// Turns the point about the pivot in the x-y plane: (2, 0) about (0, 0) by 90 degrees becomes (0,
// 2). A turned point takes the pivot's z, while at 0 degrees the point comes back untouched, with
// its own z.
engine::Vector3 EnemyAttackProcessCityBossRandomBullet::RotateAroundPoint(engine::Vector3 point,
                                                                          engine::Vector3 pivot,
                                                                          float angleInDegrees) {
    if (angleInDegrees == 0.0f) return point;
    const float radians = angleInDegrees * kDegToRad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float x = point.x - pivot.x;
    const float y = point.y - pivot.y;
    return engine::Vector3(pivot.x + x * c - y * s, pivot.y + x * s + y * c, pivot.z);
}

// Gives one turn in whole degrees for the entire pattern, so the stars keep their places relative
// to each other. The generator is created for this call from the boss and is not kept.
int EnemyAttackProcessCityBossRandomBullet::DrawPatternTurn(const EnemySpineMiddleBossObject& boss) {
    MyRandom random = CreateAttackRandom(boss);
    return random.Range(0, 360);
}

std::unique_ptr<EnemyAttackProcessCityBossBase::GenericCommonParam>
EnemyAttackProcessCityBossRandomBullet::CreateGenericParam(const KorvoMasterData::MasterEnemyAttack& row) {
    auto param = std::make_unique<GenericParam>();
    // The start position and the count come from the row's own columns, so they are there even
    // when the row has no parser; the other values then keep their defaults.
    param->StartPosition = engine::Vector2(row.VersatileRate1(), row.VersatileRate2());
    param->MaxShotCount = row.Versatile3();
    if (const auto& parser = row.VersatileParser()) {
        param->StartMoveSpeed = parser->RateOrZero(RandomAt(RandomIndex::StartMoveSpeed));
        param->AttackStartDelay =
            parser->RateOrZero(RandomAt(RandomIndex::AttackStartDelay)) * FramesPerSecond;
        param->AappearanceRaduis = parser->RateOrZero(RandomAt(RandomIndex::AappearanceRaduis));
        // The index is checked against Count first, so that GetString is not asked for an entry
        // past the end of a short list.
        const int colors = RandomAt(RandomIndex::BulletColorTypes);
        param->BulletColorTypes =
            ParseBulletColors(colors < parser->Count ? parser->GetString(colors) : std::string(),
                              RandomBulletAssets(), row.EnemyKind());
        param->BulletEraseRadius = parser->RateOrZero(RandomAt(RandomIndex::BulletEraseRadius));
    }
    return param;
}

void EnemyAttackProcessCityBossRandomBullet::OnInitializeParameter(
    const KorvoMasterData::MasterEnemyAttack& row) {
    genericParam = dynamic_cast<GenericParam*>(genericCommonParam.get());
    // Null when the row has no such sub attack; BodyAsync then ends before it does anything.
    masterLargeStarAttack = row.GetSubAttackMaster(static_cast<int>(SubAttackIndex::LargeStar));
    // Cleared first, so that no value of an earlier row survives when this one has no star row or
    // parser.
    largeStarGenericParam = {};
    if (const KorvoMasterData::MasterEnemyAttack* star = masterLargeStarAttack) {
        // The row gives seconds and the waits count frames, hence the factor.
        largeStarGenericParam.AttackStartDelayFrame = star->VersatileRate1() * FramesPerSecond;
        largeStarGenericParam.MoveStartDelayFrame = star->VersatileRate2() * FramesPerSecond;
        largeStarGenericParam.RotationSpeed = star->VersatileRate3() * FramesPerSecond;
        if (const auto& parser = star->VersatileParser()) {
            largeStarGenericParam.RotationDir =
                static_cast<float>(parser->IntOrZero(RandomAt(StarParamIndex::RotationDir)));
            largeStarGenericParam.LifeTime =
                parser->RateOrZero(RandomAt(StarParamIndex::LifeTime)) * FramesPerSecond;
        }
    }
    // Comes after genericParam is set, since the pool sizes are read from it.
    SetupBulletPools();
}

EnemyAttackProcessCityBossBase::BulletColor EnemyAttackProcessCityBossRandomBullet::GetNextBulletColor(
    int shotCount) const {
    return NextBulletColor(genericParam ? genericParam->BulletColorTypes : std::vector<BulletColor>{},
                           shotCount);
}

void EnemyAttackProcessCityBossRandomBullet::SetupBulletPools() {
    if (!genericParam || !masterEnemyAttack) return;
    // One star a shot, counted per colour: 5 shots in two colours need pools of 3 and 2. The pools
    // are registered under the main row, so FindPool must be given that row too, not the star's.
    std::map<BulletColor, int> stars;
    for (int n = 0; n < genericParam->MaxShotCount; ++n)
        ++stars[GetNextBulletColor(n)];
    for (const ColorAssets& line : RandomBulletAssets())
        if (line.enemyKind == masterEnemyAttack->EnemyKind())
            for (const auto& [color, count] : stars)
                EnsurePool(*masterEnemyAttack, static_cast<int>(color), line.Of(color), count);
}

// Asks the pools instead of this process's own list, so a star that another process took from the
// same pool also holds the attack open. A missing pool counts as finished. It reads genericParam
// and masterEnemyAttack without a test, so it may be called only after BodyAsync has checked them.
bool EnemyAttackProcessCityBossRandomBullet::AttackCompleteCheck() const {
    std::vector<BulletColor> colors = genericParam->BulletColorTypes;
    // Mirrors NextBulletColor, which gives Red for an empty list; without this the stars fired in
    // that case would not be waited for.
    if (colors.empty()) colors.push_back(BulletColor::Red);
    for (BulletColor color : colors) {
        const EnemyAttackPoolableBulletPool* pool = FindPool(*masterEnemyAttack, static_cast<int>(color));
        if (pool && pool->GetActiveBulletCount() > 0) return false;
    }
    return true;
}

engine::Task<void> EnemyAttackProcessCityBossRandomBullet::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessCityBossRandomBullet>(), cancellation);
}

engine::Task<void> EnemyAttackProcessCityBossRandomBullet::BodyAsync(EnemySpineMiddleBossObject& boss,
                                                                     Self self,
                                                                     engine::CancellationToken cancellation) {
    // Read before the walk is awaited and handed to the start motion afterwards.
    const float timerAdjustFrame = boss.StateAdjustTime;
    const GenericParam* param = self->genericParam;
    if (!param || !self->masterEnemyAttack || !self->masterLargeStarAttack || !self->entityBoss) co_return;
    // Called even for a speed of 0, where the boss is put at its start position at once.
    co_await MoveToStartLocationAsync(boss, self, cancellation);
    const std::vector<EnemySpineBigBossCityBossBase::BulletSpawnData>& spawns =
        self->entityBoss->RandomBuleltSpawnDatas();
    self->randomBulletList.clear();
    self->shotIndices.clear();
    BulletList stars;
    // The shorter of the two decides: a count of 8 with 6 spawn positions gives 6 stars.
    for (int n = 0; n < param->MaxShotCount && static_cast<std::size_t>(n) < spawns.size(); ++n)
        for (EnemyAttackPoolableBulletBase* star : self->TakeBullets(
                 FindPool(*self->masterEnemyAttack, static_cast<int>(self->GetNextBulletColor(n))), 1)) {
            // The calls below need this bullet type. One of another type is handed back now, as it
            // would otherwise stay lent until Exit.
            if (!dynamic_cast<EnemyAttackCityBossRandomBullet*>(star)) {
                self->GiveBack(*star);
                continue;
            }
            self->randomBulletList.emplace_back(star);
            // The shot's number is kept because list position and shot can drift apart: if shot 1
            // of 0, 1 and 2 gets no star, the list has two entries and shotIndices holds 0 and 2.
            // Colour and spawn position go by the shot.
            self->shotIndices.push_back(n);
            stars.push_back(star);
        }

    self->rotationAngle = static_cast<float>(DrawPatternTurn(boss));
    // The pattern is laid around the centre as it is before the start motion; the goal below is
    // the centre read when the stars are fired.
    const engine::Vector3 pivot = boss.GetCenterPosition();
    const LargeStarGenericParam& starParam = self->largeStarGenericParam;
    // Only a direction of exactly 1 reverses the spin; any other value, 0 included, keeps the
    // row's sign.
    const float spin = starParam.RotationDir == 1.0f ? -starParam.RotationSpeed : starParam.RotationSpeed;
    co_await PlayMotionAsync(boss, self->GetAttackStartMotionName(), 1.0f, timerAdjustFrame, cancellation);
    self->LoopMotion(boss, self->GetAttackLoopMotionName());
    self->PlayInGameEnemySound(static_cast<int>(RandomSound::CityBossShotRandomLargeBullet));
    for (std::size_t i = 0; i < self->randomBulletList.size(); ++i) {
        auto* star = dynamic_cast<EnemyAttackCityBossRandomBullet*>(self->randomBulletList[i].Get());
        // The start motion was awaited since the stars were taken, so one may be gone by now.
        if (!star) continue;
        const int n = self->shotIndices[i];
        const BulletColor color = self->GetNextBulletColor(n);
        const engine::Vector3 at = RotateAroundPoint(pivot + spawns[static_cast<std::size_t>(n)].position,
                                                     pivot, self->rotationAngle);
        const engine::Vector3 centre = boss.GetCenterPosition();
        // Set up from the star row but at the main row's scale, from which the star later grows to
        // the star row's own. The angle points from the star to the centre, and its life time does
        // not run yet.
        self->Fire(*star, boss, at, MathMisc::CalcAngle(at, centre), *self->masterLargeStarAttack, false,
                   self->masterEnemyAttack->Scale());
        star->SetRotationSpeed(spin);
        star->SetGoalPosition(centre);
        // Held in place and without a collider until DelayBullletScaleChangeAsync undoes both.
        star->SetCanMoveBullet(false);
        star->EnableCollider(false);
        for (const ColorAssets& line : RandomBulletBreakEffectAssets())
            if (line.enemyKind == self->masterEnemyAttack->EnemyKind() &&
                line.Of(color) != RandomLoaded::None)
                star->SetBreakEffectAssetId(line.Of(color));
        // Tied to the boss's token, not the attack's: if the attack is called off, the star must
        // still be freed, or it would hang motionless with its life time stopped.
        DelayBullletScaleChangeAsync(boss, self, n, self->randomBulletList[i],
                                     boss.CancelByReleaseOrDestroy())
            .Forget();
    }
    self->bulletUpdateJob = StartJob<EnemyAttackPoolableBulletUpdateJob>(boss, std::move(stars));
    // Started without waiting, as it has to break stars during the end motion and the wait below.
    FinishMoveCheckLoopAsync(boss, self, cancellation).Forget();
    co_await PlayMotionAsync(boss, self->GetAttackEndMotionName(), 1.0f, 0.0f, cancellation);
    self->LoopMotion(boss, IdleMotionName);
    // The job is needed until the last star is gone, so it is disposed of only after this wait.
    // The job can be null when no star was taken.
    co_await engine::WaitUntil([&self] { return self->AttackCompleteCheck(); },
                               engine::PlayerLoopTiming::Update, cancellation);
    if (self->bulletUpdateJob) self->bulletUpdateJob->Dispose();
}

engine::Task<void> EnemyAttackProcessCityBossRandomBullet::DelayBullletScaleChangeAsync(
    EnemySpineMiddleBossObject& boss, Self self, int shotIndex,
    engine::ObjectRef<EnemyAttackPoolableBulletBase> star, engine::CancellationToken cancellation) {
    const LargeStarGenericParam& param = self->largeStarGenericParam;
    co_await boss.DelayFrameByEnemyDeltaTime(param.AttackStartDelayFrame, 0.0f, cancellation);
    // The scale read below is the one growth starts from, so the star's requested initialisation
    // has to be through first. A star that has gone ends the wait too.
    co_await engine::WaitUntil([&star] { return !star || !star->IsRequestInitializeBullet(); },
                               engine::PlayerLoopTiming::Update, cancellation);
    auto* placed = dynamic_cast<EnemyAttackCityBossRandomBullet*>(star.Get());
    if (!placed || !placed->gameObject()->activeSelf()) co_return;
    const float from = placed->transform()->localScale().x;
    const float to = self->masterLargeStarAttack->Scale();
    placed->PlayFlashEffectAsync(cancellation).Forget();
    float timer = 0.0f;
    while (true) {
        // Growth is linear on the boss's clock: from 0.5 to 2.0, a rate of 0.5 gives 1.25. The
        // clamp makes the last step land on the final scale even when the timer overshoots.
        const float rate = timer / kGrowFrame;
        // Fetched again each round, because the star can go during the yield.
        EnemyAttackPoolableBulletBase* growing = star.Get();
        if (!growing) co_return;
        const float size = from + (to - from) * std::clamp(rate, 0.0f, 1.0f);
        growing->transform()->SetLocalScale(engine::Vector3(size, size, size));
        timer += boss.GetEnemyDT();
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
        // Tests the rate just applied, so the loop ends only after a round at full size has been
        // shown.
        if (rate > 1.0f) break;
    }
    // All stars run this same course, so only the star of shot 0 plays the sound; otherwise it
    // would play once a star.
    if (shotIndex == 0)
        self->PlayInGameEnemySound(static_cast<int>(RandomSound::CityBossShotRandomSmallBullet));
    co_await boss.DelayFrameByEnemyDeltaTime(param.MoveStartDelayFrame, 0.0f, cancellation);
    // Checked again after the delay: a star that has gone inactive meanwhile must not be set
    // moving.
    if (EnemyAttackPoolableBulletBase* released = star.Get();
        released && released->gameObject()->activeSelf()) {
        released->SetCanMoveBullet(true);
        released->EnableCollider(true);
        // Life time starts counting here, so the delays and the growth do not use it up.
        released->EnableLifeTimeAutoUpdate(true);
    }
}

engine::Task<void> EnemyAttackProcessCityBossRandomBullet::FinishMoveCheckLoopAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const float radius = self->genericParam->BulletEraseRadius;
    // Has no end of its own, not even when all the stars are gone; only the cancellation stops it.
    while (true) {
        // Follows the boss frame by frame, whereas each star's goal stays the centre from the
        // moment it was fired.
        const engine::Vector3 centre = boss.GetCenterPosition();
        for (const auto& ref : self->randomBulletList) {
            auto* star = dynamic_cast<EnemyAttackCityBossRandomBullet*>(ref.Get());
            // Skipping inactive stars keeps one that has already broken from breaking again.
            if (!star || !star->gameObject()->activeSelf() || star->IsRequestInitializeBullet()) continue;
            if (!IsNearToTarget(centre, star->transform()->position(), radius)) continue;
            // The effect is made while the star is still out, before the release hands it back.
            star->GenerateBreakEeffect();
            star->ReleaseBullet();
        }
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
    }
}
