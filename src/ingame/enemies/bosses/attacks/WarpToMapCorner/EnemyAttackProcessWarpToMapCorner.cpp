/*
 * Warps the boss to one of four corners and returns it to AIMove, with no strike of its own.
 * AttackAsync starts the fade-out without awaiting it and lets the hidden time run beside it, then
 * awaits the arrival. Both helpers work on the same process object, which the shared pointer keeps
 * alive while the detached coroutines run.
 */
#include "ingame/enemies/bosses/attacks/WarpToMapCorner/EnemyAttackProcessWarpToMapCorner.h"

#include <array>

#include "ingame/core/MathMisc.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using WarpPoint = IWarpAttackable::WarpPoint;
constexpr std::array kCorners = {WarpPoint::TopLeft, WarpPoint::TopRight, WarpPoint::BottomLeft,
                                 WarpPoint::BottomRight};
}  // namespace

std::span<const IWarpAttackable::WarpPoint> EnemyAttackProcessWarpToMapCorner::WarpPoints() const {
    return kCorners;
}

void EnemyAttackProcessWarpToMapCorner::StartAttack(EnemySpineMiddleBossObject& boss,
                                                    engine::CancellationToken cancellation) {
    AttackAsync(boss, SharedThis<EnemyAttackProcessWarpToMapCorner>(), cancellation).Forget();
}

engine::Task<void> EnemyAttackProcessWarpToMapCorner::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessWarpToMapCorner> self,
    engine::CancellationToken cancellation) {
    const float hiddenSec = self->master->VersatileRate1();
    const float mapCornerOffset = self->master->VersatileRate2();
    // Read at the departure point; the warp changes the boss's position before this value is
    // stored as its last attack angle.
    const float aimedAngle = boss.GetAngleForHatePlayer();
    self->PlayInGameEnemySound(WarpOutSound);
    // Not awaited, so the wait below counts from the start of the fade-out: with a row time of 2 s
    // and a fade of 0.5 s, the boss is fully gone for about 1.5 s.
    BeginWarpAsync(boss, self, cancellation).Forget();
    co_await boss.DelaySecondByEnemyDeltaTime(hiddenSec, boss.StateAdjustSec(), cancellation);
    self->PlayInGameEnemySound(WarpInSound);
    co_await EndWarpAsync(boss, self, mapCornerOffset, cancellation);
    boss.SetLastAttackAngle(aimedAngle);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessWarpToMapCorner::BeginWarpAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessWarpToMapCorner> self,
    engine::CancellationToken cancellation) {
    self->beginEffect = self->GanerateEffect(boss, boss.GetCenterPosition());
    co_await boss.PlayMotionOneShotAsync(FadeOutMotionName, cancellation);
    boss.SetColliderStatus(false, true);
}

engine::Task<void> EnemyAttackProcessWarpToMapCorner::EndWarpAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessWarpToMapCorner> self,
    float mapCornerOffset, engine::CancellationToken cancellation) {
    self->WarpToLottedPoint(boss, mapCornerOffset);
    // Computed after the warp, because the direction to the hate player depends on the corner the
    // boss arrived at.
    boss.UpdateFlipByDirection(MathMisc::AngleToDirection(
        MathMisc::CalcAngle(boss.GetCenterPosition(), boss.GetPositionForHatePlayer())));
    // Back on before the fade-in motion, so the boss has its colliders while it is still
    // appearing.
    boss.SetColliderStatus(true, true);
    co_await boss.PlayMotionOneShotAsync(FadeInMotionName, cancellation);
}
