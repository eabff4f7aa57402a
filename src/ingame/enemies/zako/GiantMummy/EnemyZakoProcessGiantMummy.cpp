/*
 * Runs the mummy as two loops that start together at each entry: one hunts, the other times
 * footstep sounds. The hunting loop passes one target reference through chase, dash and pass, and
 * goes back to searching as soon as a stage fails. The loops meet only in footStepSoundWaitFrame,
 * which the dash sets and the sound loop counts down. The attack row is read at the first entry,
 * and without it neither loop starts.
 */
#include "ingame/enemies/zako/GiantMummy/EnemyZakoProcessGiantMummy.h"

#include <limits>

#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessGiantMummy::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    // The lower bound of 0 matters for attack_distance: Enter squares it, so a negative value
    // would turn into a positive reach.
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"speed", &Attack::speed, 0, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax}};
    return needs;
}

void EnemyZakoProcessGiantMummy::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            const KorvoMasterData::MasterEnemyAttack& row = *enemyAttackMaster;
            dashSqrLength = row.AttackDistance() * row.AttackDistance();
            dashSpeedRate = row.Speed();
            // Seconds become frames at 60 a second, so a rate of 1.5 gives 90, to match the timers
            // that add up GetEnemyDT.
            dashCoolTime = row.VersatileRate1() * 60.0f;
            runningTime = row.VersatileRate2() * 60.0f;
            // The raw column is in ten-thousandths: 25000 gives 2.5 units.
            const float passing = static_cast<float>(GetEnemyMaster().versatile_value1) / 10000.0f;
            passingLimitDistance = passing > 0.0f ? passing : DefaultPassingDistance;
        }
    }
    if (!enemyAttackMaster) return;
    // A loop ended in mid-dash or mid-pass never reaches the line that clears its flag, so a new
    // entry clears both.
    isDashing = false;
    isPassing = false;
    footStepSoundWaitFrame = 0.0f;
    StartLoop(&EnemyZakoProcessGiantMummy::AttackLoopAsync);
    StartLoop(&EnemyZakoProcessGiantMummy::FootStepSoundLoopAsync);
}

void EnemyZakoProcessGiantMummy::RequestPlayFootStepSound() {
    // Exactly 0 means that nothing is pending. The dash calls this on every step, and requests
    // made during a countdown are dropped, so they cannot push the sound back.
    if (footStepSoundWaitFrame == 0.0f) footStepSoundWaitFrame = FootStepSoundSpan;
}

void EnemyZakoProcessGiantMummy::MoveToward(engine::Vector3 to, float unitPerSec) {
    const engine::Vector3 diff = to - Context->GetCenterPosition();
    const engine::Vector3 direction =
        diff.magnitude() <= 0.00001f ? engine::Vector3::zero : diff.normalized();
    Context->Move(unitPerSec, direction, true);
}

engine::Task<void> EnemyZakoProcessGiantMummy::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        engine::ObjectRef<Player> found;
        for (;;) {
            Context->SetChasingPlayer(found.Get());
            found = Context->GetTargetPlayer();
            if (found.Get()) break;
            co_await engine::NextFrame(token);
        }
        co_await ChasePlayerLoopAsync(found, token);
        if (!Context->CanAttack()) continue;
        ++dashes;
        isDashing = true;
        // True only when the dash came close to the target. A lost target or a spent running time
        // gives false and leads to a new search.
        const bool reached = co_await DashAttackLoopAsync(found, token);
        isDashing = false;
        if (!reached) continue;
        ++passes;
        isPassing = true;
        co_await PassingPlayerLoopAsync(found, token);
        isPassing = false;
    }
}

engine::Task<void> EnemyZakoProcessGiantMummy::ChasePlayerLoopAsync(engine::ObjectRef<Player> player,
                                                                    engine::CancellationToken token) {
    float timer = 0.0f;
    for (;;) {
        // The reference is resolved again after each wait, because the player may have gone in the
        // meantime.
        const Player* target = player.Get();
        if (!target) co_return;
        // b is a squared distance, so the 0.1 it is compared with means about 0.32 units.
        const float b = (target->GetCenterPosition() - Context->GetCenterPosition()).sqrMagnitude();
        if (b >= SqrtMinimumDistance) MoveToward(target->GetCenterPosition(), Context->MoveSpeed);
        // Time counts outside dash range too, so a target that comes near late in the chase can be
        // dashed at immediately.
        timer += Context->GetEnemyDT();
        // The buff rate is read on each pass, so a change takes effect in mid-chase: 120 frames at
        // a rate of 0.5 need only 60.
        if (b < dashSqrLength &&
            timer >= dashCoolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate) {
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToDash, 1.0f, false);
            co_return;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<bool> EnemyZakoProcessGiantMummy::DashAttackLoopAsync(engine::ObjectRef<Player> player,
                                                                   engine::CancellationToken token) {
    float timer = 0.0f;
    for (;;) {
        const Player* target = player.Get();
        if (!target) co_return false;
        const float b = (target->GetCenterPosition() - Context->GetCenterPosition()).sqrMagnitude();
        if (b < SqrtMinimumDistance) {
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
            co_return true;
        }
        MoveToward(target->GetCenterPosition(), Context->CalcMoveSpeedWithoutSpawnerSpeed() * dashSpeedRate);
        RequestPlayFootStepSound();
        timer += Context->GetEnemyDT();
        // Tested after the move, so even a running time of 0 gives one dash step.
        if (timer >= runningTime) {
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
            co_return false;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessGiantMummy::PassingPlayerLoopAsync(engine::ObjectRef<Player> player,
                                                                      engine::CancellationToken token) {
    const Player* target = player.Get();
    if (!target) co_return;
    const engine::Vector3 centre = Context->GetCenterPosition();
    const float angle = MathMisc::CalcAngle(target->GetCenterPosition() - centre);
    // The goal is fixed once and measured from the mummy, not the target: from (0, 0) with the
    // target at (0.2, 0) and a distance of 3, it is (3, 0). Later moves of the target do not bend
    // the run.
    const engine::Vector3 goal = centre + MathMisc::AngleToDirection(angle) * passingLimitDistance;
    float timer = 0.0f;
    for (;;) {
        if ((goal - Context->GetCenterPosition()).sqrMagnitude() <= SqrtMinimumDistance) co_return;
        timer += Context->GetEnemyDT();
        // Ends a run whose goal cannot be reached in time, for example when something holds the
        // mummy back.
        if (timer >= PasssingLimitFrame) co_return;
        MoveToward(goal, Context->MoveSpeed);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessGiantMummy::FootStepSoundLoopAsync(engine::CancellationToken token) {
    for (;;) {
        while (footStepSoundWaitFrame == 0.0f)
            co_await engine::NextFrame(token);
        footStepSoundWaitFrame -= Context->GetEnemyDT();
        if (footStepSoundWaitFrame < 0.0f) {
            PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::GiantMummyChase);
            // Back to exactly 0: a negative rest would play the sound every frame and block new
            // requests.
            footStepSoundWaitFrame = 0.0f;
        }
        co_await engine::NextFrame(token);
    }
}
