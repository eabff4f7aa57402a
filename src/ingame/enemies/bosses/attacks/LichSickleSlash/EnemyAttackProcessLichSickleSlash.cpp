/*
 * Performs a warned slash as a chain of coroutines sharing one cancellation token. Enter finds the
 * row and starts AttackAsync, which fixes the aim, awaits the warning circle in
 * AttackingSignAsync, and then lets the motion and DelaySlashAttackAsync run side by side. The
 * latter calls GenerateSickleSlash once its delay is over. The boss returns to AI movement when
 * the motion ends, not when the sickle appears.
 */
#include "ingame/enemies/bosses/attacks/LichSickleSlash/EnemyAttackProcessLichSickleSlash.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackProcessLichSickleSlash::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    const KorvoMasterData::MasterEnemyAttack* row = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!row) return;
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    // The coroutines hold the row by reference across their waits, so it must stay in place for
    // the whole attack.
    AttackAsync(*boss, SharedThis<EnemyAttackProcessLichSickleSlash>(), *row, token).Forget();
    SyncPositionAsync(*boss, token).Forget();
}

engine::Task<void> EnemyAttackProcessLichSickleSlash::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessLichSickleSlash> self,
    const KorvoMasterData::MasterEnemyAttack& row, engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    // Aimed before the warning starts and not updated after, so a player has the sign time and the
    // slash delay to step out of the line.
    self->attackAngle_ = boss.GetAngleForHatePlayer();
    co_await AttackingSignAsync(boss, self, row, timerAdjustFrame, cancellation);
    // Left unawaited on purpose of timing: its delay has to count from the start of the motion,
    // and awaiting it would hold the motion back until the sickle was out.
    DelaySlashAttackAsync(boss, self, row, self->attackAngle_, timerAdjustFrame, cancellation).Forget();
    co_await boss.PlayOneShotMotionToIdleAsync(row.motion_name, cancellation);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessLichSickleSlash::AttackingSignAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessLichSickleSlash> self,
    const KorvoMasterData::MasterEnemyAttack& row, float timerAdjustFrame,
    engine::CancellationToken cancellation) {
    // Setup takes a radius, so a row scale of 6 gives 3. The circle is placed and sized first and
    // then attached to the boss, which makes it follow.
    if (EnemyAttackAreaCircle* sign = self->TakeSignCircle()) {
        sign->transform()->SetPosition(boss.GetCenterPosition());
        sign->Setup(row.Scale() * 0.5f, 0.0f, false, 360.0f, row.SignFrame(), std::nullopt, std::nullopt,
                    std::nullopt);
        sign->transform()->SetParent(boss.transform(), true);
    }
    // Waits whether or not a circle was available, so the slash keeps its timing without the sign.
    co_await boss.DelayFrameByEnemyDeltaTime(row.SignFrame(), timerAdjustFrame, cancellation);
    self->ReturnSigns();
}

engine::Task<void> EnemyAttackProcessLichSickleSlash::DelaySlashAttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessLichSickleSlash> self,
    const KorvoMasterData::MasterEnemyAttack& row, float attackAngle, float timerAdjustFrame,
    engine::CancellationToken cancellation) {
    co_await boss.DelayFrameByEnemyDeltaTime(AttackStartDelayFrame, timerAdjustFrame, cancellation);
    // Played before the sickle is requested, so the sound is heard even when the row names no
    // asset or none can be lent.
    PlayBossAttackSound(static_cast<KorvoAudioDefinition::InGameEnemySoundDefs::Kind>(SlashSound));
    self->GenerateSickleSlash(boss, row, attackAngle);
}

void EnemyAttackProcessLichSickleSlash::GenerateSickleSlash(EnemySpineMiddleBossObject& boss,
                                                            const KorvoMasterData::MasterEnemyAttack& row,
                                                            float attackAngle) {
    // There is no default sickle: a row without an asset leaves just the motion and the sound.
    if (row.AttackAssetId() == IngameManagerDefs::LoadedObjects::None) return;
    auto* slash = LendBossAttackObject<EnemyAttackLichSickleSlash>(
        row.AttackAssetId(), boss.GetCenterPosition(), engine::Quaternion::Euler(0.0f, 0.0f, attackAngle),
        "[EnemyAttackProcessLichSickleSlash] ", row.id);
    if (!slash) return;
    // The facing is read at this moment, while the angle dates from the start of the attack.
    slash->Setup(boss.FlipLeft(), attackAngle, &boss, row);
    slash_ = slash;
}
