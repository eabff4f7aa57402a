/*
 * Runs the dashes from one loop, AttackCoreAsync, which both entry points share: Enter starts it
 * as the boss's own attack and RunAsSubProcessAsync as part of a larger one. Either entry must set
 * master first, because the loop and its helpers read the row through it without a check. For each
 * dash the loop fixes an angle, waits out the sign, then waits for the whirl while a second task
 * moves the boss along with it. The bullet member links that flight to Exit, which can end it
 * early.
 */
#include "ingame/enemies/bosses/attacks/BoundDash/EnemyAttackProcessBoundDash.h"

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kBoundDashTag = "[EnemyAttackProcessBoundDash] ";
using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;

// Drops the depth so that the sign's length is measured in the plane only, even if the boss and
// the wall point differ in z.
engine::Vector3 OnPlane(engine::Vector3 position) {
    return engine::Vector3(position.x, position.y, 0.0f);
}
}  // namespace

EnemyAttackProcessBoundDash::EnemyAttackProcessBoundDash(EnemySpineMiddleBossObject& context) {
    Associaate(context);
}

void EnemyAttackProcessBoundDash::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    boss->UseContactDamage = false;
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    master = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!master) return;
    // The task receives a shared pointer to this process, so the row pointer and the other members
    // it reads stay alive across its waits.
    AttackAsync(*boss, SharedThis<EnemyAttackProcessBoundDash>(), EnemyAttackProcessCancellationToken())
        .Forget();
}

// Undoes what Enter changed on the boss. The whirl goes first, and the boss is looked up again
// because it may be gone by now.
void EnemyAttackProcessBoundDash::Exit() {
    DestroyBullet();
    EnemyAttackProcessSpineBossBase::Exit();
    if (EnemySpineMiddleBossObject* boss = Context()) {
        boss->SetVisible(true);
        boss->UseContactDamage = true;
    }
}

// Keeps only a pointer to the caller's row, so the row must outlive the run. Unlike Enter, it
// leaves contact damage as it finds it on the way in, though Exit still turns it on.
engine::Task<void> EnemyAttackProcessBoundDash::RunAsSubProcessAsync(
    const KorvoMasterData::MasterEnemyAttack& row, engine::CancellationToken outerCancellation) {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return {};
    master = &row;
    const engine::CancellationToken token = LinkSubProcessToken(outerCancellation);
    auto self = SharedThis<EnemyAttackProcessBoundDash>();
    ExitOnCancelAsync(self, token).Forget();
    return ExitAfterAsync(self, AttackCoreAsync(*boss, self, token));
}

// The return to the AI move state sits here and not in AttackCoreAsync, so that a sub-attack can
// run the same dashes without changing the boss's state.
engine::Task<void> EnemyAttackProcessBoundDash::AttackAsync(EnemySpineMiddleBossObject& boss,
                                                            std::shared_ptr<EnemyAttackProcessBoundDash> self,
                                                            engine::CancellationToken cancellation) {
    co_await AttackCoreAsync(boss, self, cancellation);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessBoundDash::AttackCoreAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessBoundDash> self,
    engine::CancellationToken cancellation) {
    const PlayerManager* players = PlayerManager::Instance();
    const bool stamped = players && players->IsMultiQuest();
    // The player is chosen once, so a change of hate between dashes doesn't switch the target. The
    // reference is checked again for each dash because the player may disappear in between.
    const engine::ObjectRef<Player> target(boss.HatePlayer());
    for (int i = 0; i < self->master->Num(); ++i) {
        // Outside a co-op quest the player's centre is read afresh for each dash, so a later dash
        // follows a player who has moved. If that player is gone, the boss's own stored hate
        // position is used.
        const engine::Vector3 aim = stamped        ? boss.HatePlayerPositionOnChangeState()
                                    : target.Get() ? target.Get()->GetCenterPosition()
                                                   : boss.GetPositionForHatePlayer();
        const float aimedAngle = MathMisc::CalcAngle(boss.GetCenterPosition(), aim);
        // Not awaited: the start motion plays while the sign is up, and the sign's frames alone
        // decide when the dash begins.
        boss.PlayMotionOneShotAsync(RushStartMotionName, cancellation).Forget();
        // With a centre at (2, 5) and a direction of (1, 0), the line starts at (5, 5); a wall hit
        // at (20, 5) then gives a length of 15.
        const engine::Vector3 start =
            boss.GetCenterPosition() + MathMisc::AngleToDirection(aimedAngle) * DashStartDistance;
        const engine::Vector3 wall = IngameUtility::Coordinate::CalcWallHitPosition(start, aimedAngle);
        co_await ShowSignAsync(boss, self, start, aimedAngle, (OnPlane(wall) - OnPlane(start)).magnitude(),
                               cancellation);
        self->PlayInGameEnemySound(BouncingThrustSound);
        boss.SetSpineAnimTrigger(RushLoopMotionName, 1.0f, true, false);
        // The angle was fixed before the sign appeared, so the dash follows the line shown even if
        // the player has moved away meanwhile.
        co_await GanerateAttackAsync(boss, self, aimedAngle, cancellation);
        co_await boss.PlayMotionOneShotAsync(RushEndMotionName, cancellation);
        boss.SetLastAttackAngle(aimedAngle);
        boss.SyncPosition();
    }
}

engine::Task<void> EnemyAttackProcessBoundDash::ShowSignAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessBoundDash> self,
    engine::Vector3 position, float angle, float firstDistance, engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->master;
    // Recorded before a sign is requested, so the length is kept even when no sign object is
    // available. The wait below runs in that case too, which leaves the timing unchanged.
    self->dashLineLengths.push_back(firstDistance);
    if (AttackingSignRect* line = self->TakeSignRect()) {
        line->transform()->SetPosition(position);
        line->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
        line->Setup(firstDistance, row.Scale(), row.SignFrame(), std::nullopt, std::nullopt, std::nullopt,
                    true, AttackingSignRect::GaugeType::ProgressBar);
    }
    co_await boss.DelayFrameByEnemyDeltaTime(row.SignFrame(), boss.StateAdjustTime, cancellation);
    self->ReturnSigns();
}

engine::Task<void> EnemyAttackProcessBoundDash::GanerateAttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessBoundDash> self, float angle,
    engine::CancellationToken cancellation) {
    auto* whirl = LendBossAttackObject<EnemyAttackWallBoundableBullet>(
        Whirl, boss.transform()->position(), engine::Quaternion::identity, kBoundDashTag, self->master->id);
    // Without a whirl there is nothing to ride, so the dash ends here and the caller goes straight
    // on to the end motion.
    if (!whirl) co_return;
    whirl->Setup(angle, &boss, *self->master, true, {},
                 [](engine::Vector3) { PlayBossAttackSound(static_cast<Sound>(BouncingThrustBackSound)); });
    // Stored so that Exit can destroy the whirl if the attack ends in mid-flight.
    self->bullet = whirl;
    const engine::ObjectRef<EnemyAttackWallBoundableBullet> ridden(whirl);
    TrackBulletPositionAsync(boss, ridden, cancellation).Forget();
    // The whirl counts as finished when its object no longer exists or when it is released but
    // still exists, so both are tested.
    co_await engine::WaitUntil([ridden] { return !ridden.Get() || ridden.Get()->IsReleased(); },
                               engine::PlayerLoopTiming::Update, cancellation);
}

engine::Task<void> EnemyAttackProcessBoundDash::TrackBulletPositionAsync(
    EnemySpineMiddleBossObject& boss, engine::ObjectRef<EnemyAttackWallBoundableBullet> whirl,
    engine::CancellationToken cancellation) {
    while (whirl.Get() && !whirl.Get()->IsReleased()) {
        boss.transform()->SetPosition(whirl.Get()->transform()->position());
        // Nobody awaits this task, so a cancel is taken as a result and simply ends the loop.
        const engine::WaitResult waited =
            co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
    }
}

// A whirl already released is left alone. Clearing the reference makes a second call do nothing.
void EnemyAttackProcessBoundDash::DestroyBullet() {
    if (EnemyAttackWallBoundableBullet* whirl = bullet.Get(); whirl && !whirl->IsReleased())
        whirl->OnRequestDestroyObject();
    bullet = nullptr;
}
