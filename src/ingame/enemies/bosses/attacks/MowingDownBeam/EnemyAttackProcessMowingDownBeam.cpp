/*
 * Warns with a rectangle, then fires one beam that the attack waits out. Enter and
 * RunAsSubProcessAsync differ in where the angle comes from and in what follows the end, but both
 * read the row first and share AttackCoreAsync. The beam is kept in a member so that Exit can end
 * it early, while the coroutine waits on a reference of its own.
 */
#include "ingame/enemies/bosses/attacks/MowingDownBeam/EnemyAttackProcessMowingDownBeam.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr float kBeamFramesPerSecond = 60.0f;
// One degree is enough to push an angle lying exactly on the border between two facings to one
// side.
constexpr float kFacingTilt = 1.0f;
}  // namespace

EnemyAttackProcessMowingDownBeam::EnemyAttackProcessMowingDownBeam(EnemySpineMiddleBossObject& context,
                                                                   float startAngle,
                                                                   bool useStartLoopEndMotion)
    : fixedAngle(startAngle), use3StateMotion(useStartLoopEndMotion) {
    Associaate(context);
}

// Has to run before AttackCoreAsync, which dereferences master. The hold time is converted from
// seconds to frames: 1.5 seconds become 90.
void EnemyAttackProcessMowingDownBeam::ReadRow(const KorvoMasterData::MasterEnemyAttack& row) {
    master = &row;
    unrotationFrame = row.VersatileRate1() * kBeamFramesPerSecond;
    length = row.VersatileRate3();
}

void EnemyAttackProcessMowingDownBeam::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    // The aim is taken once, here; neither the warning nor the beam looks for the player again.
    angle = boss->GetAngleForHatePlayer();
    const KorvoMasterData::MasterEnemyAttack* row = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!row) return;
    ReadRow(*row);
    // The attack and the position sync share one token, so cancelling it addresses both.
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    AttackAsync(*boss, SharedThis<EnemyAttackProcessMowingDownBeam>(), token).Forget();
    SyncPositionAsync(*boss, token).Forget();
}

void EnemyAttackProcessMowingDownBeam::Exit() {
    EnemyAttackProcessSpineBossBase::Exit();
    // A beam still in flight would outlive the attack, so it is asked to go. One that is gone or
    // already released is left alone, as its object is no longer this attack's to destroy.
    if (EnemyAttackBeamSoldierBeam* alive = beam.Get(); alive && !alive->IsReleased())
        alive->OnRequestDestroyObject();
    beam = nullptr;
}

engine::Task<void> EnemyAttackProcessMowingDownBeam::RunAsSubProcessAsync(
    const KorvoMasterData::MasterEnemyAttack& row, engine::CancellationToken outerCancellation) {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return {};
    ReadRow(row);
    const engine::CancellationToken token = LinkSubProcessToken(outerCancellation);
    // Set before AttackCoreAsync starts, because that copies the angle on entry.
    angle = fixedAngle.value_or(0.0f);
    auto self = SharedThis<EnemyAttackProcessMowingDownBeam>();
    boss->WatchDestruction(self);
    ExitOnCancelAsync(self, token).Forget();
    SyncPositionAsync(*boss, token).Forget();
    return ExitAfterAsync(self, AttackCoreAsync(*boss, self, token));
}

engine::Task<void> EnemyAttackProcessMowingDownBeam::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessMowingDownBeam> self,
    engine::CancellationToken cancellation) {
    co_await AttackCoreAsync(boss, self, cancellation);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessMowingDownBeam::PlayMotion(EnemySpineMiddleBossObject& boss,
                                                                engine::CancellationToken cancellation) {
    // The loop is set only after the start motion has finished, so it doesn't cut the start short.
    co_await boss.PlayMotionOneShotAsync(BeamStartMotionName, cancellation);
    boss.SetSpineAnimTriggerDefault(BeamLoopMotionName, 1.0f, true, false);
}

engine::Task<void> EnemyAttackProcessMowingDownBeam::AttackCoreAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessMowingDownBeam> self,
    engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->master;
    // One local copy serves the facing, the warning, the beam and the final record, so they all
    // agree on the starting angle.
    const float angle = self->angle;
    // The boss faces the side its beam will turn towards. At 90 degrees a speed of 0 or more gives
    // 91 and a negative one 89, so a vertical aim still picks a side.
    boss.UpdateFlipByDirection(
        MathMisc::AngleToDirection(row.Speed() >= 0.0f ? angle + kFacingTilt : angle - kFacingTilt));
    boss.SetSpineAnimTriggerDefault(row.motion_name, 1.0f, false, false);
    // Not awaited, so the start and loop motions play during the warning and don't delay the shot.
    if (self->use3StateMotion) PlayMotion(boss, cancellation).Forget();
    const engine::Vector3 root =
        boss.GetCenterPosition() + MathMisc::AngleToDirection(angle) * row.VersatileRate2();
    // The sign is optional: without one the wait below still lasts the full sign frames. Its
    // length is computed from the root and angle, whereas the beam receives the uncut length and
    // the angle.
    if (AttackingSignRect* sign = self->TakeSignRect()) {
        sign->transform()->SetPosition(root);
        sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
        sign->Setup(EnemyAttackBeamSoldierBeam::CalcBeamLength(root, angle, self->length), row.Scale(),
                    row.SignFrame(), std::nullopt, std::nullopt, std::nullopt, true,
                    AttackingSignRect::GaugeType::PointToRect);
        sign->transform()->SetParent(boss.transform(), true);
    }
    co_await boss.DelayFrameByEnemyDeltaTime(row.SignFrame(), boss.StateAdjustTime, cancellation);
    // Given back before the beam is lent, so warning and beam don't overlap.
    self->ReturnSigns();
    self->PlayAttackSound(row, DefaultBeamSound);
    const IngameManagerDefs::LoadedObjects kind =
        row.AttackAssetId() == IngameManagerDefs::LoadedObjects::None
            ? IngameManagerDefs::LoadedObjects::EnemyAttackBeamSoldierBeam
            : row.AttackAssetId();
    EnemyAttackBeamSoldierBeam* fired = self->LendAttackObject<EnemyAttackBeamSoldierBeam>(
        kind, engine::Vector3(), engine::Quaternion::identity, nullptr, row);
    if (fired) {
        // Stored for Exit, which clears this member. The wait below therefore uses its own copy of
        // the reference, and ends when the beam is released or destroyed.
        self->beam = fired;
        fired->Setup(angle, &boss, row, self->length, self->unrotationFrame, true);
        const engine::ObjectRef<EnemyAttackBeamSoldierBeam> shot(fired);
        co_await engine::WaitUntil([shot] { return !shot.Get() || shot.Get()->IsReleased(); },
                                   engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
    // Reached when the beam has ended, or straight after the warning if none was lent.
    if (self->use3StateMotion) co_await boss.PlayMotionOneShotAsync(BeamEndMotionName, cancellation);
    // Records the angle the beam started at, not the one it had turned to.
    boss.SetLastAttackAngle(angle);
}
