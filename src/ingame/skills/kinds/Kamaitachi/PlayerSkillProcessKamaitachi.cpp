/*
 * Lends the attack objects of the three kamaitachi kinds from endless coroutines. Start picks one
 * of two loops by IsAssistEvolved and detaches it; TableEntry declares the parameter positions the
 * loops read. The whirlwind loop lends and sets up its objects itself, while the assist loop goes
 * through the two Generate methods to LendStational, so rush and explosion share one set-up. Each
 * loop fetches the processer and the player again after its waits and ends for good when one of
 * them is gone. Their waits also take the cancellation token, tied to this object and the player.
 */
#include "ingame/skills/kinds/Kamaitachi/PlayerSkillProcessKamaitachi.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Kamaitachi/AttackSkillKamaitachi.h"

using Loaded = IngameManagerDefs::LoadedObjects;

// The Reader given for a position has to agree with the getter used on it: Distance is declared
// Int and read with IntOrZero, AttackRadius is declared Rate and read with RateOrZero. The normal
// and evolved kinds share the whirlwind position; the evolved one adds a finish sub-effect with
// its Timer.
SkillProcessTable::Entry PlayerSkillProcessKamaitachi::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    // The index enums are scoped and do not convert to int by themselves, hence the explicit cast.
    const auto at = [](auto index) { return static_cast<int>(index); };
    const std::vector<SkillProcessTable::VersatilePosition> whirlwind = {
        {at(VersatileIndex::Distance), "Distance", Reader::Int}};
    const SkillProcessTable::SubEffectPosition finish = {
        at(SubEffectIndex::Finish), "Finish", {{at(FinishAttackVersatile::Timer), "Timer", Reader::Rate}}};
    // Same sub-effect index as the evolved finish, but declared without versatile positions.
    const SkillProcessTable::SubEffectPosition explosion = {at(SubEffectIndex::Finish), "Finish"};
    return {"PlayerSkillProcessKamaitachi",
            {{SkillDefs::Kind::Kamaitachi, {}, whirlwind},
             {SkillDefs::Kind::EvolvedKamaitachi, {finish}, whirlwind},
             {SkillDefs::Kind::AssistEvolvedKamaitachi,
              {explosion},
              {{at(AssistSkillVersatileIndex::AttackRadius), "AttackRadius", Reader::Rate}}}},
            &SkillProcessTable::New<PlayerSkillProcessKamaitachi>,
            {}};
}

void PlayerSkillProcessKamaitachi::Start() {
    // The base start runs before a loop is launched, since a detached task may use the process's
    // state from its first step.
    PlayerSkillProcessBase::Start();
    if (IsAssistEvolved())
        GenerateRagingDemonLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    else
        GenerateKamaitachiLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessKamaitachi::GenerateKamaitachiLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        // Params are taken anew each cycle, so one cycle works with one set throughout. A null
        // result ends the loop for good, not just the cycle.
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const int shots = params->SkillNum();
        const auto* versatile = params->VersatileParams();
        // Without versatile params the limit is 0, and only a target exactly on the owner's centre
        // passes the test below.
        const int limit = versatile ? versatile->IntOrZero(static_cast<int>(VersatileIndex::Distance)) : 0;
        for (int i = 0; i < shots; ++i) {
            PlayerSkillProcesser* host = SkillProcesser();
            if (!host) co_return;
            const engine::Vector3 target = co_await host->GetSkillTargetPositionAsync(cancel);
            // Looked up after the await, because the player may have gone while the target was
            // being fetched.
            const Player* player = MyPlayer();
            if (!player) co_return;
            // Distance is compared with a squared length, so a value of 25 admits targets up to 5
            // units away. A skipped shot still uses up one of SkillNum.
            if ((target - player->GetCenterPosition()).sqrMagnitude() > static_cast<float>(limit)) continue;
            if (auto* whirlwind = LendAttackObject<AttackSkillKamaitachi>(
                    IsNormalEvolved() ? Loaded::AttackSkillEvolvedKamaitachi : Loaded::AttackSkillKamaitachi,
                    target)) {
                // Set outright, so the whirlwind stands unturned whatever rotation it was lent
                // with.
                whirlwind->transform()->SetRotation(engine::Quaternion::identity);
                whirlwind->Setup(playerId, params, AttackPower(), ShieldDamageRate(), false, nullptr);
                CountHits(*whirlwind);
            }
            // Also reached when nothing could be lent, so a failed lend keeps the rhythm of the
            // shots.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

engine::Task<void> PlayerSkillProcessKamaitachi::GenerateRagingDemonLoopAsync(
    engine::CancellationToken cancel) {
    // Read once for the whole run, unlike the whirlwind loop, which asks for params each cycle.
    const Skill::LevelParams* params = levelParams;
    if (!params) co_return;
    const auto* versatile = params->VersatileParams();
    const float radius =
        versatile ? versatile->RateOrZero(static_cast<int>(AssistSkillVersatileIndex::AttackRadius)) : 0.0f;
    // May be null; the cycle then goes on without an explosion object, but its sound still plays.
    const Skill::LevelParams* finish = SubEffect(*params, static_cast<int>(SubEffectIndex::Finish));
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        engine::Vector3 point;
        for (;;) {
            const PlayerSkillProcesser* host = SkillProcesser();
            const Player* player = MyPlayer();
            if (!host || !player) co_return;
            const PlayerSkillProcesser::TargetPosition found =
                host->GetSkillTargetPosition(player->GetCenterPosition(), radius);
            if (found.found) {
                // The point is fixed here for both rush and explosion; a target that moves away
                // afterwards is not followed.
                point = found.position;
                break;
            }
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        }
        GenerateRagingDemonRushAttack(point);
        // Detached so the sounds overlap the wait below: they start at 0, 0.5, 1, 1.5 and 2 s, and
        // the explosion follows at 2.5 s.
        PlaySmallExplosionSoundAsync(cancel).Forget();
        co_await DelaySecondByActionDeltaTime(RushToExplosionSec, cancel);
        if (finish) GenerateRagingDemonFinishAttack(*finish, point);
        PlaySound(SoundKind::SubSkill_AssistEvolved_Explosion);
        // The cool time starts only after the explosion's life; without a finish this wait is 0
        // frames.
        co_await DelayFrameByActionDeltaTime(finish ? finish->LifeTime() : 0.0f, cancel);
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

void PlayerSkillProcessKamaitachi::GenerateRagingDemonRushAttack(engine::Vector3 centerPosition) {
    // LendStational takes a reference, so a null levelParams has to be stopped here.
    if (levelParams) LendStational(Loaded::AttackAssistSkillEvolvedKamaitachi, *levelParams, centerPosition);
}

void PlayerSkillProcessKamaitachi::GenerateRagingDemonFinishAttack(
    const Skill::LevelParams& finishAttackLevelParams, engine::Vector3 centerPosition) {
    LendStational(Loaded::AttackAssistSkillEvolvedKamaitachiFinish, finishAttackLevelParams, centerPosition);
}

void PlayerSkillProcessKamaitachi::LendStational(IngameManagerDefs::LoadedObjects kind,
                                                 const Skill::LevelParams& params,
                                                 engine::Vector3 centerPosition) {
    // When no object is lent, nothing is set up or counted, and the caller's timing goes on
    // unchanged.
    auto* stational = LendAttackObject<AttackSkillCommonStational>(kind, centerPosition);
    if (!stational) return;
    SetupRagingDemonObject(*stational, playerId, params, AttackPower(), ShieldDamageRate());
    CountHits(*stational);
}

// Static, so the owner's id, attack power and shield rate come in as arguments instead of being
// read from a process.
void PlayerSkillProcessKamaitachi::SetupRagingDemonObject(AttackSkillCommonStational& object, int owner,
                                                          const Skill::LevelParams& params, float attackPower,
                                                          float shieldDamageRate) {
    object.Setup(owner, &params, attackPower, shieldDamageRate, 0.0f, false, true, false, true, nullptr,
                 nullptr, false);
}

engine::Task<void> PlayerSkillProcessKamaitachi::PlaySmallExplosionSoundAsync(
    engine::CancellationToken cancel) {
    for (int i = 0; i < RushSoundCount; ++i) {
        PlaySound(SoundKind::SubSkill_AssistEvolved_StartRushAttack);
        // No wait follows the last sound: five sounds have four gaps, 2 s in all.
        if (i + 1 < RushSoundCount) co_await DelaySecondByActionDeltaTime(RushSoundIntervalSec, cancel);
    }
}
