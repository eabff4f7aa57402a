/*
 * Runs the weapon's firing cycle and lends and sets up its projectiles, bites and whale. Start
 * launches the shot loop and, for the evolved weapon under the gods-rare buff, a separate one-time
 * whale task. The plain weapon fires fish formations; the evolved one fires sunfish and counts
 * them until a shark is due. A shark's first hit calls back here to lend a biting shark, and the
 * whale calls back here for its blows. Callbacks hold object references to the process, because
 * lent objects can outlive it.
 */
#include "ingame/skills/weapons/WaterCrossbow/PlayerSkillProcessWaterCrossbow.h"

#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowBiteShark.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowSharkBullet.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhale.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhalesBlow.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillWaterCrossbow.h"

namespace {

using CrossbowLoaded = IngameManagerDefs::LoadedObjects;

constexpr float kCrossbowFramesPerSecond = 60.0f;
constexpr float kCrossbowTenThousandths = 10000.0f;

template <class Index>
constexpr int CrossbowIndex(Index index) {
    return static_cast<int>(index);
}

// Turns an offset given as (forward, left) into world axes. With forward (0, 1), left is (-1, 0),
// so the offset (2, 1) becomes (-1, 2).
engine::Vector3 CrossbowTurned(float angle, engine::Vector3 offset) {
    const engine::Vector3 forward = MathMisc::AngleToDirection(angle);
    const engine::Vector3 left(-forward.y, forward.x, 0.0f);
    return forward * offset.x + left * offset.y;
}

}  // namespace

// Describes to the skill table which numbered positions of each row this process reads, and how.
// The indices must match those used by CreateExtraParam and CreateWhaleExtraParam, or a value
// would be read from the wrong position.
SkillProcessTable::Entry PlayerSkillProcessWaterCrossbow::TableEntry() {
    using Sub = SubEffectIndex;
    using Index = VersatileIndex;
    using Reader = SkillProcessTable::Reader;
    // One list serves both BiteShark and RedBiteShark, so the two rows must keep the same layout.
    const std::vector<SkillProcessTable::VersatilePosition> bite = {
        {CrossbowIndex(Index::FirstSharkBiteDamgeRate), "FirstSharkBiteDamgeRate", Reader::Rate},
        {CrossbowIndex(Index::BiteAttackSetTotalCount), "BiteAttackSetTotalCount", Reader::Int, 1},
        {CrossbowIndex(Index::BiteAttackDuration), "BiteAttackDuration", Reader::Int, 0},
        {CrossbowIndex(Index::BiteAttackHitInterval), "BiteAttackHitInterval", Reader::Int, 0},
        {CrossbowIndex(Index::FirstBiteHitRepeatSec), "FirstBiteHitRepeatSec", Reader::Int, 0},
        {CrossbowIndex(Index::AttackColliderRadiusRatio), "AttackColliderRadiusRatio", Reader::Rate}};
    const std::vector<SkillProcessTable::VersatilePosition> whale = {
        {CrossbowIndex(WhaleVersatileIndex::VerticalOffset), "VerticalOffset", Reader::Rate},
        {CrossbowIndex(WhaleVersatileIndex::BlowHeight), "BlowHeight", Reader::Rate}};
    return {"PlayerSkillProcessWaterCrossbow",
            {{SkillDefs::Kind::WaterCrossbow,
              {},
              {{CrossbowIndex(Index::FishSetCount), "FishSetCount", Reader::Int},
               {CrossbowIndex(Index::ShotSpawnerWideDistance), "ShotSpawnerWideDistance", Reader::Rate}}},
             {SkillDefs::Kind::EvolvedWaterCrossbow,
              {{CrossbowIndex(Sub::Shark), "Shark"},
               {CrossbowIndex(Sub::RedShark), "RedShark"},
               {CrossbowIndex(Sub::BiteShark), "BiteShark", bite},
               {CrossbowIndex(Sub::RedBiteShark), "RedBiteShark", bite},
               {CrossbowIndex(Sub::Whale), "Whale", whale},
               {CrossbowIndex(Sub::WhalesBlow), "WhalesBlow"}},
              {{CrossbowIndex(Index::NunOfTimeBeforeSharkAppear), "NunOfTimeBeforeSharkAppear", Reader::Int,
                0}}}},
            &SkillProcessTable::New<PlayerSkillProcessWaterCrossbow>,
            {}};
}

// Fills one struct from whichever row it is given. The shot loop passes the main row and uses the
// fish and shark-count fields; GenerateSharkBiteAttack passes a bite row and uses only the bite
// fields. Fields that do not belong to the given row should not be relied on.
PlayerSkillProcessWaterCrossbow::ExtraParam PlayerSkillProcessWaterCrossbow::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    using Index = VersatileIndex;
    ExtraParam extra;
    extra.FishSetCount = VersatileIntOrZero(levelParams, CrossbowIndex(Index::FishSetCount));
    // Formations exist for up to three fish; a larger count falls back to a single one. So 2 stays
    // 2 and 5 becomes 1, while 0 stays 0 and fires nothing.
    extra.shotPattern = extra.FishSetCount <= 3 ? extra.FishSetCount : 1;
    extra.ShotSpawnerWideDistance =
        VersatileRateOrZero(levelParams, CrossbowIndex(Index::ShotSpawnerWideDistance));
    extra.NunOfTimeBeforeSharkAppear =
        VersatileIntOrZero(levelParams, CrossbowIndex(Index::NunOfTimeBeforeSharkAppear));
    extra.FirstSharkBiteDamgeRate =
        VersatileRateOrZero(levelParams, CrossbowIndex(Index::FirstSharkBiteDamgeRate));
    extra.BiteAttackSetTotalCount =
        VersatileIntOrZero(levelParams, CrossbowIndex(Index::BiteAttackSetTotalCount));
    extra.BiteAttackDuration = VersatileIntOrZero(levelParams, CrossbowIndex(Index::BiteAttackDuration));
    extra.BiteAttackHitInterval =
        VersatileIntOrZero(levelParams, CrossbowIndex(Index::BiteAttackHitInterval));
    extra.FirstBiteHitRepeatSec =
        VersatileIntOrZero(levelParams, CrossbowIndex(Index::FirstBiteHitRepeatSec));
    extra.AttackColliderRadiusRatio =
        VersatileRateOrZero(levelParams, CrossbowIndex(Index::AttackColliderRadiusRatio));
    return extra;
}

PlayerSkillProcessWaterCrossbow::WhaleExtraParam PlayerSkillProcessWaterCrossbow::CreateWhaleExtraParam(
    const Skill::LevelParams& levelParams) {
    return {VersatileRateOrZero(levelParams, CrossbowIndex(WhaleVersatileIndex::VerticalOffset)),
            VersatileRateOrZero(levelParams, CrossbowIndex(WhaleVersatileIndex::BlowHeight))};
}

// Durations are stored in ten-thousandths of a second: 5000 is half a second, which gives 30
// frames.
float PlayerSkillProcessWaterCrossbow::SecondsToFrames(int tenThousandthSeconds) {
    return static_cast<float>(tenThousandthSeconds) / kCrossbowTenThousandths * kCrossbowFramesPerSecond;
}

// Fills offsets as (forward, left) pairs and returns how many are valid; the rest of the array is
// left untouched. The middle fish flies half a unit ahead of the side ones before scaling. With
// forwardOffset 1, wideDistance 0.4 and scale 2, the middle is (3, 0) and the sides are (2, -0.8)
// and (2, 0.8).
int PlayerSkillProcessWaterCrossbow::FishOffsets(int shotPattern, float forwardOffset, float wideDistance,
                                                 float scaleRate, engine::Vector3 (&offsets)[3]) {
    const engine::Vector3 middle((forwardOffset + 0.5f) * scaleRate, 0.0f, 0.0f);
    const engine::Vector3 right(forwardOffset * scaleRate, -wideDistance * scaleRate, 0.0f);
    const engine::Vector3 left(forwardOffset * scaleRate, wideDistance * scaleRate, 0.0f);
    switch (shotPattern) {
        case 1:
            offsets[0] = middle;
            return 1;
        case 2:
            offsets[0] = right;
            offsets[1] = left;
            return 2;
        case 3:
            offsets[0] = right;
            offsets[1] = middle;
            offsets[2] = left;
            return 3;
        // Zero or a negative pattern fires nothing, and the caller's loop then runs no pass.
        default:
            return 0;
    }
}

// Asked anew for each shark and again for each bite, so a buff gained in between can give an
// ordinary shark a red bite.
bool PlayerSkillProcessWaterCrossbow::IsEffectiveRarityBuff_LegendRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::RabidSharkForEvolvedBigFish);
}

// Asked only in Start, so a buff gained later brings no whale until Start runs again.
bool PlayerSkillProcessWaterCrossbow::IsEffectiveRarityBuff_GodsRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedWaterCrossbow);
}

EquipmentSkillEvolvedWaterCrossbowWhale* PlayerSkillProcessWaterCrossbow::GeneratedWhale() const {
    return generatedWhale.Get();
}

void PlayerSkillProcessWaterCrossbow::Start() {
    PlayerSkillProcessBase::Start();
    sunFishShotCount = 0;
    // Both tasks are detached and end through the cancellation tied to this process and its
    // player.
    GenerateShotLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    if (IsNormalEvolved() && IsEffectiveRarityBuff_GodsRare())
        GenerateWhaleAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessWaterCrossbow::OnDestroy() {
    // The whale has no life time of its own, so it has to be ended here; its Disappear takes the
    // current blows with it.
    if (EquipmentSkillEvolvedWaterCrossbowWhale* whale = generatedWhale.Get(); whale && !whale->IsReleased())
        whale->Disappear();
    generatedWhale = {};
    PlayerSkillProcessBase::OnDestroy();
}

engine::Task<void> PlayerSkillProcessWaterCrossbow::GenerateShotLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        // A null row means there is nothing more to fire, and the loop ends for good.
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const ExtraParam extra = CreateExtraParam(*params);
        // Read once per cycle, so a salvo never mixes fish and sunfish.
        const bool evolved = IsNormalEvolved();
        for (int shot = 0; shot < params->SkillNum(); ++shot) {
            // Looked up again for each shot, because the wait after the previous shot may have
            // outlasted either of them.
            const PlayerSkillProcesser* host = SkillProcesser();
            const Player* owner = MyPlayer();
            if (!host || !owner) co_return;
            // Each shot aims afresh, so a salvo follows a moving target. Without a target the rest
            // of the salvo is dropped, but the cool time below still runs.
            const PlayerSkillProcesser::TargetPosition target = host->GetSkillTargetPosition(0.0f);
            if (!target.found) break;
            const engine::Vector3 center = owner->GetCenterPosition();
            const float angle = MathMisc::CalcAngle(center, target.position);
            // A target to the left of the owner means the picture must be flipped.
            const bool flip = target.position.x < center.x;
            if (evolved) {
                // The count is kept across cycles and goes up before the lend, so a sunfish that
                // could not be lent counts too.
                ++sunFishShotCount;
                ShotSunFishOrShark(center, angle, flip, false);
            } else {
                PlaySound(SoundKind::EquipmentSkill_CrossBow_ShootFish);
                ShotFishFormation(*params, extra, center, angle, flip);
            }
            // This wait also follows the last shot, so a shark that is due comes RepeatTime after
            // the last sunfish of a full salvo.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        // Checked once after the salvo, not per shot. With SkillNum 3 and a threshold of 5, the
        // count goes 3, 6, so the shark comes after the second salvo. A threshold of 0 makes one
        // due in every cycle.
        if (evolved && sunFishShotCount >= extra.NunOfTimeBeforeSharkAppear) {
            // The count restarts from 0 and any surplus is dropped. This happens before the enemy
            // lookup, so with no enemy near, this shark is skipped and a full count is needed
            // again.
            sunFishShotCount = 0;
            const PlayerSkillProcesser* host = SkillProcesser();
            const Player* owner = MyPlayer();
            // The shark takes the nearest enemy, not the target position used for the sunfish, and
            // aims at that enemy's centre.
            if (const EnemyObject* enemy = host ? host->GetNearEnemyObject() : nullptr; enemy && owner) {
                const engine::Vector3 center = owner->GetCenterPosition();
                const engine::Vector3 enemyCenter = enemy->GetCenterPosition();
                ShotSunFishOrShark(center, MathMisc::CalcAngle(center, enemyCenter), enemyCenter.x < center.x,
                                   true);
            }
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

// Only the starting points differ: each fish gets the same angle, so the formation flies in
// parallel. A fish that cannot be lent is skipped and the others still fly.
void PlayerSkillProcessWaterCrossbow::ShotFishFormation(const Skill::LevelParams& params,
                                                        const ExtraParam& extra, engine::Vector3 center,
                                                        float angle, bool flip) {
    engine::Vector3 offsets[3];
    const int count = FishOffsets(extra.shotPattern, params.ForwardPositionOffset(),
                                  extra.ShotSpawnerWideDistance, params.ScaleRate(), offsets);
    for (int fish = 0; fish < count; ++fish)
        if (auto* bullet = LendAttackObject<EquipmentSkillWaterCrossbow>(
                CrossbowLoaded::ESWaterCrossbow, center + CrossbowTurned(angle, offsets[fish]))) {
            bullet->Setup(playerId, &params, AttackPower(), ShieldDamageRate(), angle, flip);
            CountHits(*bullet);
        }
}

// Fires one sunfish from the main row, or one shark from a sub row chosen by the legend-rare buff.
// The row and the lent object must switch together, since the red shark has its own values.
void PlayerSkillProcessWaterCrossbow::ShotSunFishOrShark(engine::Vector3 center, float angle, bool flip,
                                                         bool shark) {
    if (!levelParams) return;
    const engine::Vector3 forward = MathMisc::AngleToDirection(angle);
    if (!shark) {
        PlaySound(SoundKind::EquipmentSkill_CrossBow_ShootSunFish);
        if (auto* sunFish = LendAttackObject<EquipmentSkillWaterCrossbow>(
                CrossbowLoaded::ESEWaterCrossbowSunFish,
                center + forward * levelParams->ForwardPositionOffset())) {
            sunFish->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle, flip);
            CountHits(*sunFish);
        }
        return;
    }
    const bool legend = IsEffectiveRarityBuff_LegendRare();
    const Skill::LevelParams* row =
        SubEffect(*levelParams, CrossbowIndex(legend ? SubEffectIndex::RedShark : SubEffectIndex::Shark));
    // Without a sub row there is neither shark nor sound; the sound below is requested before the
    // lend and does not depend on it.
    if (!row) return;
    PlaySound(SoundKind::EquipmentSkill_CrossBow_ShootShark);
    auto* bullet = LendAttackObject<EquipmentSkillEvolvedWaterCrossbowSharkBullet>(
        legend ? CrossbowLoaded::ESEWaterCrossbowRedShark : CrossbowLoaded::ESEWaterCrossbowShark,
        center + forward * row->ForwardPositionOffset());
    if (!bullet) return;
    // The bullet may still be flying when this process is gone, so the callback holds an object
    // reference and does nothing once that is empty. Capturing this directly would leave a
    // dangling pointer.
    bullet->Setup(playerId, row, AttackPower(), ShieldDamageRate(), angle, flip,
                  [process = engine::ObjectRef<PlayerSkillProcessWaterCrossbow>(this)](
                      engine::Vector3 position, float hitAngle, bool reverse) {
                      if (PlayerSkillProcessWaterCrossbow* self = process.Get())
                          self->OnHitSharkBullet(position, hitAngle, reverse);
                  });
    CountHits(*bullet);
}

void PlayerSkillProcessWaterCrossbow::OnHitSharkBullet(engine::Vector3 hitPosition, float hitAngle,
                                                       bool requireReverseTexture) {
    GenerateSharkBiteAttack(hitPosition, hitAngle, requireReverseTexture);
}

// Lends the biting shark at the place of the hit, turned by the shark's hit angle and flip. The
// buff is asked again here, and it picks the row, the lent object and the number of bite sets
// together.
void PlayerSkillProcessWaterCrossbow::GenerateSharkBiteAttack(engine::Vector3 hitPosition, float hitAngle,
                                                              bool flip) {
    if (!levelParams) return;
    const bool legend = IsEffectiveRarityBuff_LegendRare();
    const Skill::LevelParams* row = SubEffect(
        *levelParams, CrossbowIndex(legend ? SubEffectIndex::RedBiteShark : SubEffectIndex::BiteShark));
    if (!row) return;
    // Taken from the bite row, not the main row, because the bite values are declared only there.
    const ExtraParam extra = CreateExtraParam(*row);
    auto* shark = LendAttackObject<EquipmentSkillEvolvedWaterCrossbowBiteShark>(
        legend ? CrossbowLoaded::ESEWaterCrossbowBiteRedShark : CrossbowLoaded::ESEWaterCrossbowBiteShark,
        hitPosition);
    if (!shark) return;
    const engine::ObjectRef<PlayerSkillProcessWaterCrossbow> process(this);
    // Without the buff there is exactly one set, whatever the row says. Times are converted to
    // frames here, and the first-bite time is cut to whole frames: 12345 gives 74.07, so 74. The
    // last two callbacks start and stop the shared bite sound, the second one when the shark
    // disappears.
    shark->Setup(
        playerId, row, AttackPower(), ShieldDamageRate(), hitAngle, legend,
        legend ? extra.BiteAttackSetTotalCount : 1, SecondsToFrames(extra.BiteAttackDuration),
        SecondsToFrames(extra.BiteAttackHitInterval),
        static_cast<int>(SecondsToFrames(extra.FirstBiteHitRepeatSec)), extra.AttackColliderRadiusRatio,
        extra.FirstSharkBiteDamgeRate, flip, this,
        [process] {
            if (PlayerSkillProcessWaterCrossbow* self = process.Get()) self->OnPlayContinuousBiteSe();
        },
        [process](AttackSkillObject&) {
            if (PlayerSkillProcessWaterCrossbow* self = process.Get()) self->OnStopContinuousBiteSe();
        });
    CountHits(*shark);
}

// Lends a single whale, once attacking is first possible. The rows and the owner are read only
// after that wait, since they may have changed or gone during it; if one is missing, no whale
// comes.
engine::Task<void> PlayerSkillProcessWaterCrossbow::GenerateWhaleAsync(engine::CancellationToken cancel) {
    co_await WaitUntilPossibleSkillAttackAsync(cancel, engine::PlayerLoopTiming::FixedUpdate);
    const Skill::LevelParams* whaleRow =
        levelParams ? SubEffect(*levelParams, CrossbowIndex(SubEffectIndex::Whale)) : nullptr;
    const Skill::LevelParams* blowRow =
        levelParams ? SubEffect(*levelParams, CrossbowIndex(SubEffectIndex::WhalesBlow)) : nullptr;
    const Player* owner = MyPlayer();
    if (!whaleRow || !blowRow || !owner) co_return;
    const WhaleExtraParam extra = CreateWhaleExtraParam(*whaleRow);
    auto* whale = LendAttackObject<EquipmentSkillEvolvedWaterCrossbowWhale>(
        CrossbowLoaded::ESEWaterCrossbowWhale,
        owner->GetCenterPosition() + engine::Vector3(0.0f, extra.VerticalOffset, 0.0f));
    if (!whale) co_return;
    // Stored so that OnDestroy can find the whale and end it.
    generatedWhale = engine::ObjectRef<EquipmentSkillEvolvedWaterCrossbowWhale>(whale);
    whale->Setup(playerId, whaleRow, AttackPower(), ShieldDamageRate(), this, blowRow, extra.BlowHeight);
    CountHits(*whale);
}

// Common part of both blow pieces. A failed lend gives null, which the whale accepts for either
// piece.
EquipmentSkillEvolvedWaterCrossbowWhalesBlow* PlayerSkillProcessWaterCrossbow::LendWhalesBlow(
    IngameManagerDefs::LoadedObjects kind, const Skill::LevelParams& params,
    engine::Transform* emitterTransform, float blowHeight) {
    // The zero position is only provisional: the piece moves itself to the emitter once its follow
    // loop runs.
    auto* blow = LendAttackObject<EquipmentSkillEvolvedWaterCrossbowWhalesBlow>(kind, engine::Vector3::zero);
    if (!blow) return nullptr;
    blow->Setup(playerId, &params, AttackPower(), ShieldDamageRate(), emitterTransform, blowHeight);
    CountHits(*blow);
    return blow;
}

EquipmentSkillEvolvedWaterCrossbowWhalesBlow* PlayerSkillProcessWaterCrossbow::GenerateWhalesBlow(
    const Skill::LevelParams& whalesBlowLevelParams, engine::Transform* emitterTransform, float blowHeight) {
    return LendWhalesBlow(CrossbowLoaded::ESEWaterCrossbowWhalesBlow, whalesBlowLevelParams, emitterTransform,
                          blowHeight);
}

// The top gets the same row, emitter and height as the column. It is handled through the base
// type, and its own PlaceAt raises it by blowHeight, so both calls need equal heights for the
// pieces to meet.
EquipmentSkillEvolvedWaterCrossbowWhalesBlow* PlayerSkillProcessWaterCrossbow::GenerateWhalesBlowTop(
    const Skill::LevelParams& whalesBlowLevelParams, engine::Transform* emitterTransform, float blowHeight) {
    return LendWhalesBlow(CrossbowLoaded::ESEWaterCrossbowWhalesBlowTop, whalesBlowLevelParams,
                          emitterTransform, blowHeight);
}
