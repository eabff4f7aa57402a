/*
 * Runs the whole attack as one coroutine: the boss fades out, waits hidden, is moved to a lotted
 * point, fires a beam whose angle follows from that point and goes back to AIMove. StartAttack
 * launches it detached, and the shared pointer handed along keeps the process alive across its
 * waits. Exit restores the shadow that the fade-out hid.
 */
#include "ingame/enemies/bosses/attacks/WarpAndBeam/EnemyAttackProcessWarpAndBeam.h"

#include <array>

#include "ingame/catalogue/effects/CharacterShadow.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using WarpPoint = IWarpAttackable::WarpPoint;
constexpr std::array kFixedWarpPoints = {WarpPoint::TopRight, WarpPoint::BottomLeft};
}  // namespace

// The span points at a constant of static lifetime, so it stays valid after the return.
std::span<const IWarpAttackable::WarpPoint> EnemyAttackProcessWarpAndBeam::WarpPoints() const {
    return kFixedWarpPoints;
}

void EnemyAttackProcessWarpAndBeam::StartAttack(EnemySpineMiddleBossObject& boss,
                                                engine::CancellationToken cancellation) {
    AttackAsync(boss, SharedThis<EnemyAttackProcessWarpAndBeam>(), cancellation).Forget();
}

void EnemyAttackProcessWarpAndBeam::Exit() {
    EnemyAttackProcessWarpBase::Exit();
    // An attack that ends while the boss is hidden may not reach EndWarpAsync, which otherwise
    // shows the shadow again.
    if (EnemySpineMiddleBossObject* boss = Context()) SetShadowVisible(*boss, true);
}

void EnemyAttackProcessWarpAndBeam::SetShadowVisible(EnemySpineMiddleBossObject& boss, bool visible) {
    if (CharacterShadow* shadow = boss.Shadow()) shadow->VisibleShadow(visible);
}

engine::Task<void> EnemyAttackProcessWarpAndBeam::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessWarpAndBeam> self,
    engine::CancellationToken cancellation) {
    const float hiddenSec = self->master->VersatileRate1();
    const float mapCornerOffset = self->master->VersatileRate2();
    // Taken before the warp, so the last attack angle set at the end belongs to the spot the boss
    // left, not to its arrival point.
    const float aimedAngle = boss.GetAngleForHatePlayer();
    co_await BeginWarpAsync(boss, self, cancellation);
    co_await boss.DelaySecondByEnemyDeltaTime(hiddenSec, boss.StateAdjustSec(), cancellation);
    const WarpPoint point = co_await EndWarpAsync(boss, self, mapCornerOffset, cancellation);
    const KorvoMasterData::MasterEnemyAttack* beamRow = self->master->GetSubAttackMaster(0);
    // Without a sub-attack row the beam is skipped, and the boss still returns to AIMove below.
    if (beamRow) {
        // TopRight gives -90 degrees and BottomLeft 90.
        self->beamProcess_ = std::make_shared<EnemyAttackProcessMowingDownBeam>(
            boss, point == WarpPoint::TopRight ? kDownwardAngle : kUpwardAngle, true);
        co_await self->beamProcess_->RunAsSubProcessAsync(*beamRow, cancellation);
    }
    // A cancelled attack must not force the boss into AIMove.
    if (cancellation.IsCancellationRequested()) co_return;
    boss.SetLastAttackAngle(aimedAngle);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessWarpAndBeam::BeginWarpAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessWarpAndBeam> self,
    engine::CancellationToken cancellation) {
    self->beginEffect = self->GanerateEffect(boss, boss.GetCenterPosition());
    SetShadowVisible(boss, false);
    self->PlayInGameEnemySound(WarpOutSound);
    co_await boss.PlayMotionOneShotAsync(FadeOutMotionName, cancellation);
    // Switched after the awaited fade-out motion, so the collider status is unchanged while the
    // boss is still fading.
    boss.SetColliderStatus(false, true);
}

engine::Task<IWarpAttackable::WarpPoint> EnemyAttackProcessWarpAndBeam::EndWarpAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessWarpAndBeam> self,
    float mapCornerOffset, engine::CancellationToken cancellation) {
    // The move comes first, so the colliders and the shadow return at the new point and not at the
    // old one.
    const WarpPoint point = self->WarpToLottedPoint(boss, mapCornerOffset);
    boss.SetColliderStatus(true, true);
    SetShadowVisible(boss, true);
    self->PlayInGameEnemySound(WarpInSound);
    co_await boss.PlayMotionOneShotAsync(FadeInMotionName, cancellation);
    co_return point;
}
