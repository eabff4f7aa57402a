/*
 * Runs one repeating action loop per entry: walk into range, throw a ring of shots, then walk on
 * through the cool time. The attack row is looked up at the first entry, and the range and cool
 * time derived from it are kept for later ones. The stages are awaited in turn and share the
 * loop's token, and each sets its own animation trigger before it begins.
 */
#include "ingame/enemies/zako/Myconide/EnemyZakoProcessMyconide.h"

#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessMyconide::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"attack_distance", &Attack::attack_distance, 0, kMax}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackMyconideBullet, 10}};
    return needs;
}

void EnemyZakoProcessMyconide::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            // Kept squared so MoveAsync can compare it with sqrMagnitude without a root: a
            // distance of 3 is stored as 9.
            attackSqrLength = enemyAttackMaster->AttackDistance() * enemyAttackMaster->AttackDistance();
            // Seconds become enemy frames at 60 per second, so a rate of 2.5 waits 150 frames.
            attackCoolTime = enemyAttackMaster->VersatileRate1() * 60.0f;
        }
    }
    StartLoop(&EnemyZakoProcessMyconide::ActionAsync);
}

void EnemyZakoProcessMyconide::Exit() {
    // An entry can end during the wind-up or the rest, when the attack trigger was the last one
    // set; this puts the walk back. Context may be null here, hence the test.
    if (Context) ChangeAnimation(MyconideMotion::Walk);
    EnemyZakoProcessBase::Exit();
}

engine::Task<void> EnemyZakoProcessMyconide::ActionAsync(engine::CancellationToken token) {
    // The attack dereferences the row, so without one the loop ends at once and the monster
    // neither walks nor throws.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        co_await MoveAsync(token);
        // A refusal skips the wind-up and the rest along with the shots.
        if (Context->CanAttack()) co_await AttackAsync(token);
        co_await CoolTimeAndMoveAsync(token);
    }
}

engine::Task<void> EnemyZakoProcessMyconide::MoveAsync(engine::CancellationToken token) {
    ChangeAnimation(MyconideMotion::Walk);
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        WalkToPlayer(found.player, found.diff);
        // Uses the offset measured before this pass's step. With a range of 3, (2, 2, 0) gives 8
        // and stops, while (0, 3, 0) gives 9, which is not less, and walks on.
        if (found.diff.sqrMagnitude() < attackSqrLength) co_return;
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessMyconide::AttackAsync(engine::CancellationToken token) {
    ChangeAnimation(MyconideMotion::Attack);
    co_await Context->DelayFrameByEnemyDeltaTime(WindUpFrame, 0.0f, token);
    if (IngameManagerBase* manager = IngameManagerBase::Instance()) {
        for (int i = 0; i < ShotCount; ++i) {
            engine::GameObject* made =
                manager->LendOrInstantiate(IngameManagerDefs::LoadedObjects::EnemyAttackMyconideBullet,
                                           engine::Vector3::zero, engine::Quaternion::identity, nullptr);
            // Lent at the origin, so it is moved to the monster's centre before Setup runs. The
            // centre is read after the wind-up, not when it began.
            made->transform()->SetPosition(Context->GetCenterPosition());
            auto* bullet = made->GetComponent<EnemyAttackMyconideBullet>();
            if (!bullet) continue;
            // The angle depends on i alone and not on where the player stands: i = 3 gives 216
            // degrees.
            bullet->Setup(ShotStepDegree * static_cast<float>(i), Context, *enemyAttackMaster, true, {}, {});
            bullet->SetLength(enemyAttackMaster->VersatileRate2());
        }
    }
    // Waited out even when there is no manager and nothing was thrown.
    co_await Context->DelayFrameByEnemyDeltaTime(RestFrame, 0.0f, token);
}

engine::Task<void> EnemyZakoProcessMyconide::CoolTimeAndMoveAsync(engine::CancellationToken token) {
    ChangeAnimation(MyconideMotion::Walk);
    // The cool time is passed in as a task and acts as the walk's stop condition, so both run
    // together instead of one after the other.
    co_await WalkToPlayerUntilAsync(CoolTimeAsync(token), -1.0f, token);
}

engine::Task<void> EnemyZakoProcessMyconide::CoolTimeAsync(engine::CancellationToken token) {
    co_await Context->DelayFrameByEnemyDeltaTime(attackCoolTime, 0.0f, token);
}

void EnemyZakoProcessMyconide::ChangeAnimation(MyconideMotion motion) {
    const int hash =
        motion == MyconideMotion::Attack ? SpriteAnimation::hashToAttack : SpriteAnimation::hashToWalk;
    Context->SetSpriteAnimTrigger(hash, 1.0f, false);
}
