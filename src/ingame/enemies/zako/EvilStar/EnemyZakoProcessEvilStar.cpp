/*
 * Cycles the monster through walking up, winding up, rushing and cooling down. The rush itself is
 * moved by the EnemyAttackEvilStarWallBouns component on the monster's own object; this process
 * aims it, switches it on and switches it off again. The component is off outside the rush, and
 * ReStartPhaseAnimation is the one way back to that state, used both at the end of a rush and on
 * leaving. Row times are turned into frames on the first entry.
 */
#include "ingame/enemies/zako/EvilStar/EnemyZakoProcessEvilStar.h"

#include <limits>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/bodies/EnemyAttackEvilStarWallBouns.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessEvilStar::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"speed", &Attack::speed, 0, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax}};
    // The process borrows this component from the monster and does not add it, so the template has
    // to carry it.
    needs.templateComponent = {EnemyAttackEvilStarWallBouns::kTypeName,
                               [](const engine::GameObject& monster) {
                                   return monster.GetComponent<EnemyAttackEvilStarWallBouns>() != nullptr;
                               }};
    return needs;
}

void EnemyZakoProcessEvilStar::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            const float frameRate = static_cast<float>(engine::Time::targetFrameRate());
            // Kept squared so that MoveAsync can compare without a square root: a distance of 3 is
            // stored as 9.
            attackSqrLength = enemyAttackMaster->AttackDistance() * enemyAttackMaster->AttackDistance();
            attackMoveSpeedRate = enemyAttackMaster->Speed();
            // The row gives seconds and the waits count frames: 1.5 seconds at a target rate of 60
            // become 90.
            attackCoolTimeFrame = enemyAttackMaster->VersatileRate1() * frameRate;
            attackTimeFrame = enemyAttackMaster->VersatileRate2() * frameRate;
        }
        enemyAttackEvilStarWallBouns = Context->gameObject()->GetComponent<EnemyAttackEvilStarWallBouns>();
        if (enemyAttackEvilStarWallBouns) enemyAttackEvilStarWallBouns->SetEnabled(false);
    }
    // The loop uses both pointers unchecked, so it is not started unless both are there.
    if (!enemyAttackMaster || !enemyAttackEvilStarWallBouns) return;
    StartLoop(&EnemyZakoProcessEvilStar::ActionAsync);
}

void EnemyZakoProcessEvilStar::Exit() {
    // A rush may be under way when the process is left; it is ended here so that the component
    // does not stay enabled and moving.
    ReStartPhaseAnimation();
    EnemyZakoProcessBase::Exit();
}

engine::Task<void> EnemyZakoProcessEvilStar::ActionAsync(engine::CancellationToken token) {
    for (;;) {
        co_await MoveAsync(token);
        if (Context->CanAttack()) {
            co_await SaveAsync(token);
            co_await AttackAsync(token);
        }
        // Served even when the attack was skipped, so a monster in the dog state that is already
        // in range walks on for the cool time before it tries again.
        co_await CoolTimeAndMoveAsync(token);
    }
}

engine::Task<void> EnemyZakoProcessEvilStar::MoveAsync(engine::CancellationToken token) {
    ChangeAnimation(EvilStarMotion::Walk);
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        WalkToPlayer(found.player, found.diff);
        // Strictly less: with a distance of 3, a difference of (2, 2) gives 8 and ends the walk,
        // while (3, 0) gives 9 and does not. A distance of 0 therefore never leads to an attack.
        if (found.diff.sqrMagnitude() < attackSqrLength) co_return;
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessEvilStar::SaveAsync(engine::CancellationToken token) {
    // The difference is taken before the wind-up, so the rush heads for where the player was when
    // it began, which leaves time to step aside.
    const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
    co_await Context->DelayFrameByEnemyDeltaTime(SaveFrame, 0.0f, token);
    attackDirection = MathMisc::CalcAngle(found.diff);
    // Setup comes before SetEnabled, so the component has its speed and direction when it is
    // switched on.
    enemyAttackEvilStarWallBouns->Setup(Context, Context->MoveSpeed, attackMoveSpeedRate, attackDirection);
    enemyAttackEvilStarWallBouns->SetEnabled(true);
    ChangeAnimation(EvilStarMotion::Attack);
}

engine::Task<void> EnemyZakoProcessEvilStar::AttackAsync(engine::CancellationToken token) {
    // Only keeps the time; the component does the moving until the call below stops it.
    co_await Context->DelayFrameByEnemyDeltaTime(attackTimeFrame, 0.0f, token);
    ReStartPhaseAnimation();
}

engine::Task<void> EnemyZakoProcessEvilStar::CoolTimeAndMoveAsync(engine::CancellationToken token) {
    // The cool time is handed over as the task that ends the walk, so the monster follows the
    // player for just that long.
    co_await WalkToPlayerUntilAsync(CoolTimeAsync(token), 0.0f, token);
}

engine::Task<void> EnemyZakoProcessEvilStar::CoolTimeAsync(engine::CancellationToken token) {
    co_await Context->DelayFrameByEnemyDeltaTime(attackCoolTimeFrame, 0.0f, token);
}

void EnemyZakoProcessEvilStar::ReStartPhaseAnimation() {
    // Exit also comes here when Enter found no component, so the check is needed.
    if (!enemyAttackEvilStarWallBouns) return;
    enemyAttackEvilStarWallBouns->StopVelocity();
    enemyAttackEvilStarWallBouns->SetEnabled(false);
    ChangeAnimation(EvilStarMotion::Walk);
}

// Sets the body's sprite and the component's effect together so that they stay in step. Walk and
// Save share the idle effect, and a motion not listed changes neither.
void EnemyZakoProcessEvilStar::ChangeAnimation(EvilStarMotion motion) {
    int sprite = SpriteAnimation::InvalidHash;
    int effect = SpriteAnimation::InvalidHash;
    switch (motion) {
        case EvilStarMotion::Walk:
            sprite = SpriteAnimation::hashToWalk;
            effect = SpriteAnimation::hashToIdle;
            break;
        case EvilStarMotion::Save:
            sprite = SpriteAnimation::hashToSave;
            effect = SpriteAnimation::hashToIdle;
            break;
        case EvilStarMotion::Attack:
            sprite = SpriteAnimation::hashToAttack;
            effect = SpriteAnimation::hashToAttack;
            break;
        default:
            return;
    }
    Context->SetSpriteAnimTrigger(sprite, 1.0f, false);
    if (enemyAttackEvilStarWallBouns) enemyAttackEvilStarWallBouns->ChangeAnimation(effect);
}
