/*
 * Fills in the three steps that the shared slash phase machine calls in turn: the warning on
 * entry, then the motion, then the cut. It sets no slash angle, since a full circle has no
 * direction to aim.
 */
#include "ingame/enemies/bosses/attacks/SwordCircleSlash/EnemyAttackProcessSwordCircleSlash.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyAttackProcessSwordSlashBase::Warning EnemyAttackProcessSwordCircleSlash::SetupWarning(
    EnemySpineMiddleBossObject&, const KorvoMasterData::MasterEnemyAttack& row) {
    // The row's scale is the width of the circle, so a scale of 8 warns a radius of 4.
    return {row.Scale() * 0.5f, 360.0f, row.SignFrame()};
}

void EnemyAttackProcessSwordCircleSlash::PlaySlashMotion(EnemySpineMiddleBossObject& boss,
                                                         const KorvoMasterData::MasterEnemyAttack& row) {
    boss.SetSpineAnimTriggerDefault(row.motion_name, 2.0f, true, false);
}

void EnemyAttackProcessSwordCircleSlash::PlaceSlash(EnemySpineMiddleBossObject& boss,
                                                    const KorvoMasterData::MasterEnemyAttack& row) {
    auto* slash = LendBossAttackObject<EnemyAttackSteeltitanCircleSlash>(
        row.AttackAssetId(), boss.GetCenterPosition(), engine::Quaternion::identity,
        "[EnemyAttackProcessSwordCircleSlash] ", row.id);
    if (slash) {
        slash->Setup(0.0f, &boss, row, true);
        if (!boss.FlipLeft()) {
            engine::Vector3 scale = slash->transform()->localScale();
            // Negates the scale the slash has after Setup instead of writing a new one, so its
            // size is kept.
            scale.x = -scale.x;
            slash->transform()->SetLocalScale(scale);
        }
        slash_ = slash;
    }
    // Outside the null check, so the sound plays even when no slash could be lent.
    PlayBossAttackSound(row.AttackSoundKind(), DefaultSound);
    boss.SetLastAttackAngle(0.0f);
}
