/*
 * Two coroutines drive the weapon from Start: a main loop that picks one target per cycle and
 * throws a volley of chakrams at it, and, for the evolved kind, a loop that releases rings of
 * small ones. Both turn the raw row positions into named values through the static Create readers.
 * The Generate methods share one pattern: lend an object, give up quietly when none comes, set it
 * up, then pass it to CountHits. Chakrams get a pointer to this process, through which they ask
 * for road pieces while in flight.
 */
#include "ingame/skills/weapons/WaterGodsChakram/PlayerSkillProcessExWaterGodsChakram.h"

#include <cstdint>
#include <optional>

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/WaterGodsChakram/EquipmentSkillEvolvedExWaterGodsChakramSmallBullet.h"

namespace {

using ChakramLoaded = IngameManagerDefs::LoadedObjects;

// Scoped enums do not convert to int by themselves, while the table and the readers below take
// plain int positions.
template <class Index>
constexpr int ChakramIndex(Index index) {
    return static_cast<int>(index);
}

}  // namespace

// The positions come from the same enumerators that the Create readers use, so the table and the
// readers stay in step when a position moves. ArcHeight stands outside the two kinds' own lists
// because both kinds use it; PuppetScaleRate belongs to the evolved one.
SkillProcessTable::Entry PlayerSkillProcessExWaterGodsChakram::TableEntry() {
    using Sub = EvolvedSubEffectIndex;
    using Reader = SkillProcessTable::Reader;
    using Small = SmallBulletVersatileIndex;
    return {"PlayerSkillProcessExWaterGodsChakram",
            {{SkillDefs::Kind::ExWaterGodsChakram, {}},
             {SkillDefs::Kind::EvolvedExWaterGodsChakram,
              {{ChakramIndex(Sub::SmallBullet),
                "SmallBullet",
                {{ChakramIndex(Small::StopSeconds), "StopSeconds", Reader::Rate},
                 {ChakramIndex(Small::ShotNum), "ShotNum", Reader::Int, 1},
                 {ChakramIndex(Small::IsEnableWallHitBounce), "IsEnableWallHitBounce", Reader::Int}},
                false},
               {ChakramIndex(Sub::WaterRoad),
                "WaterRoad",
                {{ChakramIndex(WaterRoadVersatileIndex::IntervalDistance), "IntervalDistance", Reader::Rate}},
                false}},
              {{ChakramIndex(VersatileIndex::PuppetScaleRate), "PuppetScaleRate", Reader::Rate}}}},
            &SkillProcessTable::New<PlayerSkillProcessExWaterGodsChakram>,
            {{ChakramIndex(VersatileIndex::ArcHeight), "ArcHeight", Reader::Rate}}};
}

PlayerSkillProcessExWaterGodsChakram::ExtraParam PlayerSkillProcessExWaterGodsChakram::CreateBulletExtraParam(
    const Skill::LevelParams& levelParams, bool isEvolved) {
    // A normal row is not asked for PuppetScaleRate; its rate is plainly 0.
    return {
        VersatileRateOrZero(levelParams, ChakramIndex(VersatileIndex::ArcHeight)),
        isEvolved ? VersatileRateOrZero(levelParams, ChakramIndex(VersatileIndex::PuppetScaleRate)) : 0.0f};
}

PlayerSkillProcessExWaterGodsChakram::SmallBulletExtraParam
PlayerSkillProcessExWaterGodsChakram::CreateSmallBulletExtraParam(const Skill::LevelParams& levelParams) {
    using Small = SmallBulletVersatileIndex;
    // The bounce flag is on for exactly 1; a row holding 0 or 2 gives false.
    return {VersatileRateOrZero(levelParams, ChakramIndex(Small::StopSeconds)),
            VersatileIntOrZero(levelParams, ChakramIndex(Small::ShotNum)),
            VersatileIntOrZero(levelParams, ChakramIndex(Small::IsEnableWallHitBounce)) == 1};
}

float PlayerSkillProcessExWaterGodsChakram::CreateWaterRoadExtraParam(const Skill::LevelParams& levelParams) {
    return VersatileRateOrZero(levelParams, ChakramIndex(WaterRoadVersatileIndex::IntervalDistance));
}

// Spreads the ring evenly over 360 degrees, starting one step before 90, so index 1 lands on 90. A
// ring of 4 has step 90 and angles 0, 90, 180, 270; a ring of 3 has step 120 and angles -30, 90,
// 210. shotNum must not be 0, since it divides; the ring loop below makes no call in that case.
float PlayerSkillProcessExWaterGodsChakram::SmallBulletAngle(int bulletIndex, int shotNum) {
    const float step = 360.0f / static_cast<float>(shotNum);
    return 90.0f - step + step * static_cast<float>(bulletIndex);
}

// Asked once per cycle by the main loop, so a buff gained during a volley shows from the next
// cycle on. Without an owner the answer is false.
bool PlayerSkillProcessExWaterGodsChakram::IsEffectiveMaxRarityBuff() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::MaxRarityForEvolvedExWaterGodsChakram);
}

void PlayerSkillProcessExWaterGodsChakram::Start() {
    PlayerSkillProcessBase::Start();
    // Neither loop is awaited: they run side by side until the token cancels them or they return
    // by themselves. The second loop's kind test happens once, here, whereas the main loop asks
    // again in each cycle.
    AttackMainLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    if (IsNormalEvolved()) SmallBulletGenerateLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessExWaterGodsChakram::AttackMainLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const bool evolved = IsNormalEvolved();
        const ExtraParam extra = CreateBulletExtraParam(*params, evolved);
        // A null row is what switches roads off for the whole volley; it is handed unchanged to
        // each chakram thrown.
        const Skill::LevelParams* road =
            evolved && IsEffectiveMaxRarityBuff()
                ? SubEffect(*params, ChakramIndex(EvolvedSubEffectIndex::WaterRoad))
                : nullptr;
        PlayerSkillProcesser* host = SkillProcesser();
        if (!host) co_return;
        const PlayerSkillProcesser::TargetObject target =
            co_await host->GetSkillTargetObjectAsync(0.0f, cancel);
        // The waits between throws can outlast the target, so the enemy is held by a checked
        // reference and the breakable object by its id instead of by raw pointers. Id 0 stands for
        // no breakable object.
        const engine::ObjectRef<EnemyObject> enemy(target.enemy);
        const std::uint16_t breakable = target.breakable ? target.breakable->GetObjectUUID() : 0;
        bool invert = false;
        for (int shot = 0; shot < params->SkillNum(); ++shot) {
            const ManagerHolder* holder = GetManagerHolder();
            if (!holder) co_return;
            // The breakable object is looked up again by id: it may be gone since the last throw.
            const BreakableObjectManager* breakables = holder->BreakableObjectManager();
            const IBreakableObject* still =
                breakable != 0 && breakables ? breakables->GetBreakableObject(breakable) : nullptr;
            std::optional<TargetInfo> record;
            // A living enemy goes before a breakable object. The record is built afresh for each
            // throw, so a later chakram does not start from the first one's record.
            if (EnemyObject* alive = enemy.Get())
                record.emplace(*holder, *alive);
            else if (still)
                record.emplace(*holder, *still);
            // Leaves the volley but not the cycle: CoolTime below is still waited. With SkillNum 3
            // and the target lost after the first throw, one chakram flies and the cooldown
            // follows.
            if (!record) break;
            PlaySound(evolved ? SoundKind::EquipmentSkill_EvolvedWaterGodsChakram_ShootChakram
                              : SoundKind::EquipmentSkill_WaterGodsChakram_ShootChakram);
            GenerateChakramBullet(*record, extra.ArcHeight, invert, road, extra.PuppetScaleRate);
            invert = !invert;
            // This wait follows the last throw too, so a full volley of 3 takes three RepeatTime
            // waits before CoolTime begins.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

// Starts the chakram off the owner's centre, shifted by ForwardPositionOffset towards the target's
// recorded position. Owner and position are read at throw time, so a moving owner throws from
// where it stands now.
void PlayerSkillProcessExWaterGodsChakram::GenerateChakramBullet(
    const TargetInfo& firstTargetInfo, float acrHeight, bool invertArcDirection,
    const Skill::LevelParams* waterRoadAttackParam, float puppetScaleRate) {
    const Player* owner = MyPlayer();
    if (!owner || !levelParams) return;
    const engine::Vector3 center = owner->GetCenterPosition();
    const float angle = MathMisc::CalcAngle(center, firstTargetInfo.GetTargetPosition());
    auto* chakram = LendAttackObject<EquipmentSkillExWaterGodsChakramBullet>(
        IsNormalEvolved() ? ChakramLoaded::ESEExWaterGodsChakramBullet
                          : ChakramLoaded::ESExWaterGodsChakramBullet,
        center + MathMisc::AngleToDirection(angle) * levelParams->ForwardPositionOffset());
    if (!chakram) return;
    chakram->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), this, firstTargetInfo, acrHeight,
                   invertArcDirection, waterRoadAttackParam, puppetScaleRate);
    CountHits(*chakram);
}

// Damage comes from the road's own row, while attack power is read when the piece is laid, not
// when the chakram was thrown. The row is kept by pointer during the flight, so it must outlive
// the chakram's use of it.
void PlayerSkillProcessExWaterGodsChakram::GenerateWaterRoad(const Skill::LevelParams& waterRoadAttackParam,
                                                             engine::Vector3 centerPosition) {
    auto* road = LendAttackObject<AttackSkillCommonStational>(ChakramLoaded::ESEExWaterGodsChakramWaterRoad,
                                                              centerPosition);
    if (!road) return;
    road->Setup(playerId, &waterRoadAttackParam, AttackPower(), ShieldDamageRate(), 0.0f, false, true, false,
                true, nullptr, nullptr, false);
    CountHits(*road);
}

engine::Task<void> PlayerSkillProcessExWaterGodsChakram::SmallBulletGenerateLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        const Skill::LevelParams* small =
            levelParams ? SubEffect(*levelParams, ChakramIndex(EvolvedSubEffectIndex::SmallBullet)) : nullptr;
        // Without a small-bullet row the loop tries again on the next pass. The wait is needed: if
        // an attack is already possible, going straight round could spin without giving up
        // control.
        if (!small) {
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
            continue;
        }
        const SmallBulletExtraParam extra = CreateSmallBulletExtraParam(*small);
        for (int ring = 0; ring < small->SkillNum(); ++ring) {
            // Fetched again for each ring because the owner may vanish or move during the waits;
            // the ring forms around its present centre.
            const Player* owner = MyPlayer();
            if (!owner) co_return;
            const engine::Vector3 center = owner->GetCenterPosition();
            for (int i = 0; i < extra.ShotNum; ++i) {
                const float angle = SmallBulletAngle(i, extra.ShotNum);
                // The distance from the owner comes from the level row, while the other figures
                // come from the small-bullet row. No wait lies inside this inner loop, so the
                // whole ring appears in one go.
                GenerateSmallBullet(
                    i, *small,
                    center + MathMisc::AngleToDirection(angle) * levelParams->ForwardPositionOffset(), angle,
                    extra.StopSeconds, extra.IsEnableWallHitBounce);
            }
            // Rings are StopSeconds plus RepeatTime apart, so one ring's hover time has passed
            // before the next ring's RepeatTime starts to count.
            co_await DelayFrameByActionDeltaTime(extra.StopSeconds, cancel);
            co_await DelayFrameByActionDeltaTime(small->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(small->CoolTime(), cancel);
    }
}

void PlayerSkillProcessExWaterGodsChakram::GenerateSmallBullet(
    int bulletIndex, const Skill::LevelParams& smallBulletAttackParam, engine::Vector3 startPosition,
    float shotAngle, float stopSeconds, bool isEnableWallHitBounce) {
    // The loop tested the kind once at Start; this tests it again for each small chakram.
    if (!IsNormalEvolved()) return;
    auto* bullet = LendAttackObject<EquipmentSkillEvolvedExWaterGodsChakramSmallBullet>(
        ChakramLoaded::ESEExWaterGodsChakramSmallBullet, startPosition);
    if (!bullet) return;
    bullet->Setup(playerId, &smallBulletAttackParam, AttackPower(), ShieldDamageRate(), shotAngle,
                  bulletIndex, stopSeconds, isEnableWallHitBounce);
    CountHits(*bullet);
}
