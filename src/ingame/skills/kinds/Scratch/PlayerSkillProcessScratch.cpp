/*
 * Runs the attack loop of the scratch skill and turns level parameters into the objects it sends.
 * Start launches AttackMainAsync, which waits for a cycle to begin, asks the host for a target
 * before each shot and hands it to one of the two Generate methods. Both place their object
 * through StartToward, borrow it with LendAttackObject, set it up and register it with CountHits.
 * The Create...ExtraParam functions read the versatile parameters by the same enum positions that
 * TableEntry publishes, so the two must change together.
 */
#include "ingame/skills/kinds/Scratch/PlayerSkillProcessScratch.h"

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Scratch/AttackSkillScratch.h"

using ScratchLoaded = IngameManagerDefs::LoadedObjects;

// SlowDownSpeedRate stands in the list for the whole entry because it has index 0 in both
// VersatileIndex and BossCatVersatileIndex. The evolved kind therefore adds just BossCatOffset, at
// index 1, and its sub-effect. Giving the speed a different index in one of the enums would break
// this sharing.
SkillProcessTable::Entry PlayerSkillProcessScratch::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    // A generic lambda, since the positions come from several unrelated enum classes.
    const auto at = [](auto index) { return static_cast<int>(index); };
    const SkillProcessTable::SubEffectPosition countlessCats = {
        at(EvolvedSubEffectIndex::CountlessCats),
        "CountlessCats",
        {{at(CountlessCatsVersatileIndex::ShotCount), "ShotCount", Reader::Int},
         {at(CountlessCatsVersatileIndex::SpreadAngle), "SpreadAngle", Reader::Int},
         {at(CountlessCatsVersatileIndex::ShotIntarvalSecond), "ShotIntarvalSecond", Reader::Rate}},
        false};
    return {"PlayerSkillProcessScratch",
            {{SkillDefs::Kind::Scratch, {}},
             {SkillDefs::Kind::EvolvedScratch,
              {countlessCats},
              {{at(BossCatVersatileIndex::BossCatOffset), "BossCatOffset", Reader::Rate}}}},
            &SkillProcessTable::New<PlayerSkillProcessScratch>,
            {{at(VersatileIndex::SlowDownSpeedRate), "SlowDownSpeedRate", Reader::Rate}}};
}

// A level without versatile parameters keeps the struct's default of 0, so a scratch made from it
// has a slow-down speed of zero.
PlayerSkillProcessScratch::ExtraParam PlayerSkillProcessScratch::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    if (const auto* versatile = levelParams.VersatileParams())
        param.SlowDownSpeedRate = versatile->RateOrZero(static_cast<int>(VersatileIndex::SlowDownSpeedRate));
    return param;
}

// Reads through the boss cat's own enum, whose second position has no counterpart in
// VersatileIndex.
PlayerSkillProcessScratch::BossCatExtraParam PlayerSkillProcessScratch::CreateBossCatExtraParam(
    const Skill::LevelParams& levelParams) {
    BossCatExtraParam param;
    if (const auto* versatile = levelParams.VersatileParams()) {
        param.SlowDownSpeedRate =
            versatile->RateOrZero(static_cast<int>(BossCatVersatileIndex::SlowDownSpeedRate));
        param.BossCatOffset = versatile->RateOrZero(static_cast<int>(BossCatVersatileIndex::BossCatOffset));
    }
    return param;
}

// Expects the sub-effect's level parameters, not the boss cat's: position 0 is a shot count here
// but a speed there. Without versatile parameters ShotCount stays 0.
PlayerSkillProcessScratch::CountlessCatsExtraParam PlayerSkillProcessScratch::CreateCountlessCatsExtraParam(
    const Skill::LevelParams& levelParams) {
    CountlessCatsExtraParam param;
    if (const auto* versatile = levelParams.VersatileParams()) {
        param.ShotCount = versatile->IntOrZero(static_cast<int>(CountlessCatsVersatileIndex::ShotCount));
        param.SpreadAngle = versatile->IntOrZero(static_cast<int>(CountlessCatsVersatileIndex::SpreadAngle));
        param.ShotIntarvalSecond =
            versatile->RateOrZero(static_cast<int>(CountlessCatsVersatileIndex::ShotIntarvalSecond));
    }
    return param;
}

// Static and given the player, so a boss cat in flight can call it without holding the process.
// Setup receives the address of attackParam, not a copy.
AttackSkillEvolvedScratchCountlessCats* PlayerSkillProcessScratch::GenerateCountlessCatsSingle(
    const Player& player, const Skill::LevelParams& attackParam, engine::Vector3 startPosition,
    float shotAngle, int catOrder, bool isLeft) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // Without a manager nothing can be borrowed, and the caller gets null just as when the lend
    // itself fails.
    auto* cat = manager ? manager->LendOrInstantiate<AttackSkillEvolvedScratchCountlessCats>(
                              ScratchLoaded::AttackSkillEvolvedScratchCountlessCats, startPosition,
                              engine::Quaternion(0, 0, 0, 0), nullptr)
                        : nullptr;
    if (cat)
        cat->Setup(player.PlayerId, &attackParam, player.CalculatedAttackPower,
                   player.CalculatedShieldDamageRateForAttackSkill, shotAngle, catOrder, isLeft);
    return cat;
}

// The loop is not awaited; it runs until its token is cancelled, by the end of this process or of
// the player, or until it returns by itself.
void PlayerSkillProcessScratch::Start() {
    PlayerSkillProcessBase::Start();
    AttackMainAsync(CancelByDestroySelfOrPlayer()).Forget();
}

// The offset follows the angle, so the object starts on the line to the target. With the centre at
// (1, 1), an offset of 0.5 and a target straight to the right, the start is (1.5, 1). A missing
// player counts as standing at zero, and missing level parameters as no offset.
std::pair<engine::Vector3, float> PlayerSkillProcessScratch::StartToward(
    engine::Vector3 targetPosition) const {
    const Player* owner = MyPlayer();
    const engine::Vector3 center = owner ? owner->GetCenterPosition() : engine::Vector3::zero;
    const float angle = MathMisc::CalcAngle(center, targetPosition);
    const float forward = levelParams ? levelParams->ForwardPositionOffset() : 0.0f;
    return {center + MathMisc::AngleToDirection(angle) * forward, angle};
}

// A failed lend skips this one shot and leaves the cycle running.
void PlayerSkillProcessScratch::GenrateNormalScratchAttackObject(engine::Vector3 targetPosition,
                                                                 float slowDownSpeedRate) {
    const auto [start, angle] = StartToward(targetPosition);
    auto* scratch = LendAttackObject<AttackSkillScratch>(ScratchLoaded::AttackSkillScratch, start);
    if (!scratch) return;
    scratch->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle, slowDownSpeedRate);
    CountHits(*scratch);
}

// The enemy wins if both pointers are set; with neither, no boss cat is made.
void PlayerSkillProcessScratch::GenerateEvolvedBossCat(EnemyObject* enemyObject,
                                                       IBreakableObject* breakableObject) {
    const ManagerHolder managers;
    AttackSkillObject::SkillTargetInfo target;
    if (enemyObject)
        target = AttackSkillObject::SkillTargetInfo(managers, *enemyObject);
    else if (breakableObject)
        target = AttackSkillObject::SkillTargetInfo(managers, *breakableObject);
    else
        return;
    // The angle is dropped here, as Setup takes the whole target and not a direction.
    const engine::Vector3 start = StartToward(target.GetTargetPosition()).first;
    auto* bossCat =
        LendAttackObject<AttackSkillEvolvedScratch>(ScratchLoaded::AttackSkillEvolvedScratch, start);
    if (!bossCat) return;
    bossCat->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), target);
    CountHits(*bossCat);
}

// RepeatTime is waited after the last shot too, before CoolTime. With SkillNum 3, RepeatTime 10
// and CoolTime 60, a cycle spends 3 * 10 + 60 = 90 frames in these delays, plus the waits for
// targets.
engine::Task<void> PlayerSkillProcessScratch::AttackMainAsync(engine::CancellationToken cancel) {
    for (;;) {
        // Null parameters end the loop for good, not just this cycle.
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const float slowDownSpeed = IsNormalEvolved() ? 0.0f : CreateExtraParam(*params).SlowDownSpeedRate;
        for (int i = 0; i < params->SkillNum(); ++i) {
            // Fetched again for each shot, because frames pass in the awaits between shots.
            PlayerSkillProcesser* host = SkillProcesser();
            if (!host) co_return;
            const PlayerSkillProcesser::TargetObject target =
                co_await host->GetSkillTargetObjectAsync(0.0f, cancel);
            if (IsNormalEvolved()) {
                GenerateEvolvedBossCat(target.enemy, target.breakable);
                PlaySound(SoundKind::SubSkill_EvolvedScratch_AppearBossCat);
                // Started once a cycle and not awaited, so the clawing sounds overlap the later
                // shots instead of delaying them.
                if (i == 0) PlayEvolvedScratchSoundRepeatAsync(ScratchSoundRepeatDuration, cancel).Forget();
            } else {
                const engine::Vector3 targetPosition =
                    target.enemy
                        ? target.enemy->GetCenterPosition()
                        : (target.breakable ? target.breakable->GetWorldPosition() : engine::Vector3::zero);
                PlaySound(SoundKind::SubSkill_Scratch_Shoot);
                GenrateNormalScratchAttackObject(targetPosition, slowDownSpeed);
            }
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

// The count grows by the nominal interval, not by measured time. At 0.3 s over 2 s the sound plays
// at 0, 0.3, 0.6, 0.9, 1.2, 1.5 and 1.8, seven times; 2.1 ends the loop.
engine::Task<void> PlayerSkillProcessScratch::PlayEvolvedScratchSoundRepeatAsync(
    float repeatDuration, engine::CancellationToken cancel) {
    for (float elapsed = 0.0f; elapsed < repeatDuration; elapsed += ScratchSoundInterval) {
        PlaySound(SoundKind::SubSkill_EvolvedScratch_Scratch);
        co_await DelaySecondByActionDeltaTime(ScratchSoundInterval, cancel);
    }
}
