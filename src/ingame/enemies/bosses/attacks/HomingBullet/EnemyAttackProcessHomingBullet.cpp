/*
 * Fires a volley of homing balls, one per step, at players drawn at random. It can run as the
 * boss's own attack through Enter or inside another attack through RunAsSubProcessAsync, and both
 * end up in AttackCoreAsync. The difference lies in who ends the state: AttackAsync sends the boss
 * back to AI movement after the core, while the sub-process leaves that to its caller. Both routes
 * must set master before the core starts, because the core dereferences it untested.
 */
#include "ingame/enemies/bosses/attacks/HomingBullet/EnemyAttackProcessHomingBullet.h"

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerRandomizer.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kHomingBulletTag = "[EnemyAttackProcessHomingBullet] ";
constexpr float kHomingFramesPerSecond = 60.0f;
}  // namespace

// Binds the boss at construction, since RunAsSubProcessAsync reads Context() without Enter having
// run.
EnemyAttackProcessHomingBullet::EnemyAttackProcessHomingBullet(EnemySpineMiddleBossObject& context,
                                                               bool useMotion)
    : useMotion(useMotion) {
    Associaate(context);
}

void EnemyAttackProcessHomingBullet::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    boss->SetSpineAnimTriggerDefault(IdleMotionName, 1.0f, true, false);
    master = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!master) return;
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    AttackAsync(*boss, SharedThis<EnemyAttackProcessHomingBullet>(), token).Forget();
    SyncPositionAsync(*boss, token).Forget();
}

// Not a coroutine itself: the setup runs inside the call, and the returned task is what the caller
// awaits. The address of row is kept in master, so the row has to outlive the run. The linked
// token lets the outer attack's cancellation reach this one, and without a boss an empty task
// comes back.
engine::Task<void> EnemyAttackProcessHomingBullet::RunAsSubProcessAsync(
    const KorvoMasterData::MasterEnemyAttack& row, engine::CancellationToken outerCancellation) {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return {};
    master = &row;
    const engine::CancellationToken token = LinkSubProcessToken(outerCancellation);
    auto self = SharedThis<EnemyAttackProcessHomingBullet>();
    ExitOnCancelAsync(self, token).Forget();
    SyncPositionAsync(*boss, token).Forget();
    return ExitAfterAsync(self, AttackCoreAsync(*boss, self, token));
}

// Kept apart from the core so that the state change happens on the Enter route and not in a
// sub-process, where it would end the outer attack early.
engine::Task<void> EnemyAttackProcessHomingBullet::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessHomingBullet> self,
    engine::CancellationToken cancellation) {
    co_await AttackCoreAsync(boss, self, cancellation);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessHomingBullet::AttackCoreAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessHomingBullet> self,
    engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->master;
    // Seconds become frames: 0.25 gives 15 between balls.
    const float repeatFrame = row.VersatileRate1() * kHomingFramesPerSecond;
    const float initialRotatableAngle = row.VersatileRate2();
    const float reduceRotatableAngle = row.VersatileRate3();
    // One randomizer serves the whole volley, as it has to remember the previous target from ball
    // to ball.
    PlayerRandomizer randomizer(CreateAttackRandom(boss));
    const float adjustFrame = boss.StateAdjustTime;
    if (self->useMotion) {
        // A boss without the row's motion plays its idle one instead, and the wait is then half
        // the idle length. For a motion of 1.2 seconds the wait is 1.2 * 0.5 * 60 = 36 frames.
        const std::string motion =
            boss.FindSpineAnimation(row.motion_name) ? row.motion_name : IdleMotionName;
        boss.SetSpineAnimTriggerDefault(motion, 1.0f, false, false);
        co_await boss.DelayFrameByEnemyDeltaTime(
            boss.GetSpineAnimationDuration(motion) * 0.5f * kHomingFramesPerSecond, adjustFrame,
            cancellation);
    }
    for (int i = 0; i < row.Num(); ++i) {
        Player* target = nullptr;
        // Yields before drawing, so at least one fixed update passes ahead of each ball, on top of
        // the repeat wait. While no player can be drawn the volley pauses here rather than
        // skipping the ball.
        while (!target) {
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
            target = randomizer.GetRandomPlayer();
        }
        // Has to be recorded before the next draw, which uses it to avoid the same player twice
        // running.
        randomizer.ResisterLatestTargettedPlayer(target);
        // Taken once per ball, from centre to centre. The same value sets the ball's start
        // direction and, after the wait, the boss's facing, so the boss turns to where the player
        // was at the shot and not to where they have moved since.
        const float angle = MathMisc::CalcAngle(boss.GetCenterPosition(), target->GetCenterPosition());
        self->PlayAttackSound(row, BallSound);
        self->GanerateAttack(boss, target->PlayerId, initialRotatableAngle, reduceRotatableAngle, angle);
        co_await boss.DelayFrameByEnemyDeltaTime(repeatFrame, adjustFrame, cancellation);
        boss.SetLastAttackAngle(angle);
        boss.UpdateFlipByDirection(MathMisc::AngleToDirection(angle));
    }
}

// Returns null when no ball could be lent. The volley goes on regardless, since its caller ignores
// the result.
EnemyAttackHomingBall* EnemyAttackProcessHomingBullet::GanerateAttack(EnemySpineMiddleBossObject& boss,
                                                                      int playerId,
                                                                      float initialRotatableAngle,
                                                                      float reduceRotatableAngle,
                                                                      float angle) {
    const IngameManagerDefs::LoadedObjects kind =
        master->AttackAssetId() == IngameManagerDefs::LoadedObjects::None ? DefaultBall
                                                                          : master->AttackAssetId();
    auto* ball = LendBossAttackObject<EnemyAttackHomingBall>(
        kind, boss.GetSpineBoneWorldPosition(EmitterBoneName) + MathMisc::AngleToDirection(angle),
        engine::Quaternion::identity, kHomingBulletTag, master->id);
    if (!ball) return nullptr;
    ball->Setup(playerId, initialRotatableAngle, reduceRotatableAngle, angle, &boss, *master, false, false);
    // Reached for lent balls alone, so the list can be shorter than the row's count.
    targetIds.push_back(playerId);
    return ball;
}
