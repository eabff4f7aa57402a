/*
 * Runs two loops side by side, one that keeps the monster facing its target and one that walks,
 * shoots and cools down. The attack loop starts each shot as a task of its own, so the wind-up and
 * the loop's wait count from the same moment. Row, cool time and fan come from the shared fan
 * shooter.
 */
#include "ingame/enemies/zako/Cactus/EnemyZakoProcessCactus.h"

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessCactus::Requirements() {
    return FanRowRequirements(Loaded::EnemyAttackCactusNeedle);
}

void EnemyZakoProcessCactus::Enter() {
    // Without a usable fan row neither loop starts, so the shot code can dereference the row
    // unchecked.
    if (!ReadFanRow()) return;
    StartLoop(&EnemyZakoProcessCactus::AttackLoopAsync);
    StartLoop(&EnemyZakoProcessBase::LookAtTargetLoopAsync);
}

engine::Task<void> EnemyZakoProcessCactus::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await ChasePlayerLoopAsync(token);
        Context->UpdateFlipByDirection(found.diff);
        // Not awaited: the needles leave at frame 30 and the loop goes idle at frame 60. Awaiting
        // the shot here would move the idle pose to frame 90.
        StartTask(ShotNeedleAttackAsync(found.player, token));
        co_await Context->DelayFrameByEnemyDeltaTime(AttackWaitFrame, 0.0f, token);
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, true);
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessCactus::ShotNeedleAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                                 engine::CancellationToken token) {
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
    co_await Context->DelayFrameByEnemyDeltaTime(AttackStartDelayFrame, 0.0f, token);
    // The player may be gone after the wind-up, so the reference is resolved only now, and the aim
    // below uses the positions at the shot, not those at its start.
    const Player* target = targetPlayer.Get();
    if (!Context->CanAttack() || !target) co_return;
    const float aim = MathMisc::CalcAngle(Context->GetCenterPosition(), target->GetCenterPosition());
    for (const auto& [angle, offset] : Fan(aim))
        ShotNeedleSingle(Context->GetCenterPosition() + offset, angle);
}

void EnemyZakoProcessCactus::ShotNeedleSingle(engine::Vector3 shotPosition, float bulletAngle) {
    auto* needle = LendAttack<EnemyAttackStraightBullet>(
        AssetOr(*masterEnemyAtttack, Loaded::EnemyAttackCactusNeedle), shotPosition);
    if (needle)
        needle->Setup(EnemyAttackStraightBullet::Progress::UnitPerSec, bulletAngle, Context,
                      *masterEnemyAtttack, {}, 0.0f);
}
