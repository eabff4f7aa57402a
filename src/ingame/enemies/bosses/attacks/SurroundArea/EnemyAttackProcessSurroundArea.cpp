/*
 * Marks a ring of circles around the player's position at the start of the attack, then sets off
 * one explosion per mark when the warning time has run out. The marked positions are kept in a
 * member and drive both the signs and the explosions, so the blasts land where they were announced
 * and do not follow the player. The attack motion runs in a second coroutine started just before
 * the warning wait, so both count from the same moment. The attack ends when every lent explosion
 * is gone.
 */
#include "ingame/enemies/bosses/attacks/SurroundArea/EnemyAttackProcessSurroundArea.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kSurroundTag = "[EnemyAttackProcessSurroundArea] ";
}

engine::Vector3 EnemyAttackProcessSurroundArea::RingPosition(engine::Vector3 centre, int i, int num,
                                                             float aimAngle, float distance) {
    // The circle is cut into num equal steps and turned by the aim: with num 4 and an aim of 30
    // the angles are 30, 120, 210 and 300. The division needs num above 0, which the loop in
    // AttackAsync ensures, as its body does not run for 0.
    const float angle = 360.0f / static_cast<float>(num) * static_cast<float>(i) + aimAngle;
    return centre + MathMisc::AngleToDirection(angle) * distance;
}

void EnemyAttackProcessSurroundArea::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    const KorvoMasterData::MasterEnemyAttack* row = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!row) return;
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    AttackAsync(*boss, SharedThis<EnemyAttackProcessSurroundArea>(), *row, row->Versatile1(),
                row->VersatileRate2(), token)
        .Forget();
    SyncPositionAsync(*boss, token).Forget();
}

engine::Task<void> EnemyAttackProcessSurroundArea::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSurroundArea> self,
    const KorvoMasterData::MasterEnemyAttack& row, int num, float distanceToPlayer,
    engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    const float aimAngle = boss.GetAngleForHatePlayer();
    boss.UpdateFlipByDirection(MathMisc::AngleToDirection(aimAngle));
    // The list is refilled on each run, so marks of an earlier run cannot set off explosions.
    self->positions_.clear();
    for (int i = 0; i < num; ++i)
        self->positions_.push_back(
            RingPosition(boss.GetPositionForHatePlayer(), i, num, aimAngle, distanceToPlayer));
    for (const engine::Vector3& position : self->positions_) {
        EnemyAttackAreaCircle* sign = self->TakeSignCircle();
        // A missing sign drops only the warning; the position stays in the list and still gets its
        // explosion.
        if (!sign) continue;
        // A row scale of 0.5 gives a circle of radius 5.
        sign->Setup(row.Scale() * attackRadius, 0.0f, false, 360.0f, row.SignFrame(), std::nullopt,
                    std::nullopt, std::nullopt);
        sign->transform()->SetPosition(position);
    }
    // Not awaited, so the motion's lead time passes during the sign wait below; awaiting it would
    // push the explosions behind the end of the motion.
    AttackMotionAsync(boss, row.SignFrame(), cancellation).Forget();
    co_await boss.DelayFrameByEnemyDeltaTime(row.SignFrame(), timerAdjustFrame, cancellation);
    self->ReturnSigns();
    EnemyLending::ShakeMainCamera(0.15f, 0.01f, 0.8f);
    PlayBossAttackSound(static_cast<KorvoAudioDefinition::InGameEnemySoundDefs::Kind>(ExplosionSound));
    const EnemyAttackSimpleBulletBaseObject::AttackParam param(row);
    std::vector<engine::ObjectRef<EnemyAttackSimpleBulletBaseObject>> explosions;
    for (const engine::Vector3& position : self->positions_) {
        auto* explosion = LendBossAttackObject<EnemyAttackSimpleBulletBaseObject>(
            IngameManagerDefs::LoadedObjects::EnemyAttackGreenExplosion, position,
            engine::Quaternion::identity, kSurroundTag, row.id);
        // An explosion that could not be lent is neither counted nor waited for, and the other
        // circles go on.
        if (!explosion) continue;
        explosion->Setup(0.0f, &boss, param, true);
        explosions.emplace_back(explosion);
        ++self->explosionCount_;
    }
    boss.SetLastAttackAngle(aimAngle);
    // The lambda refers to the local list, which lives on in the coroutine while it waits. all_of
    // is true for an empty list, so the wait also ends when no explosion could be lent.
    co_await engine::WaitUntil(
        [&explosions] {
            return std::all_of(explosions.begin(), explosions.end(),
                               [](const auto& ref) { return !ref.Get() || ref.Get()->IsReleased(); });
        },
        engine::PlayerLoopTiming::FixedUpdate, cancellation);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessSurroundArea::AttackMotionAsync(EnemySpineMiddleBossObject& boss,
                                                                     float startFrame,
                                                                     engine::CancellationToken cancellation) {
    // The duration is in seconds and the waits are in frames, at 60 a second.
    const float motionFrame = boss.GetSpineAnimationDuration(attackMotionName) * 60.0f;
    // Counts back from the explosion so that the motion ends 38 frames after it: with a startFrame
    // of 120 and a motion of 1.5 s (90 frames) it starts at frame 68 and ends at 158.
    co_await boss.DelayFrameByEnemyDeltaTime(startFrame - motionFrame + MotionEndAfterExplosionFrame,
                                             boss.StateAdjustTime, cancellation);
    boss.SetSpineAnimTriggerDefault(attackMotionName, 1.0f, false, false);
    // The catch-up was already spent on the wait before the motion, so this one passes 0 and lets
    // the motion run its full length.
    co_await boss.DelayFrameByEnemyDeltaTime(motionFrame, 0.0f, cancellation);
    boss.SetSpineAnimTriggerDefault(IdleMotionName, 1.0f, true, false);
}
