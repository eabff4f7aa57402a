/*
 * Supplies the aimed version of the shared slash steps. The angle and attack rate are read once
 * when the warning is set up and reused when the cut is placed, so the cut follows the warned
 * direction even if the player has moved.
 */
#include "ingame/enemies/bosses/attacks/SwordSlash/EnemyAttackProcessSwordSlash.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSteeltitanSlash.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyAttackProcessSwordSlashBase::Warning EnemyAttackProcessSwordSlash::SetupWarning(
    EnemySpineMiddleBossObject& boss, const KorvoMasterData::MasterEnemyAttack& row) {
    // Has to be stored here, because the base turns the sign by slashAngle right after this call.
    slashAngle = boss.GetAngleForHatePlayer();
    attackRate = row.AttackRate();
    // A rate of 0.4 s is 24 frames and is raised to 30, while 1.5 s gives 90.
    return {row.Scale(), 90.0f, std::max(MinWaitFrame, row.VersatileRate1() * 60.0f)};
}

void EnemyAttackProcessSwordSlash::PlaySlashMotion(EnemySpineMiddleBossObject& boss,
                                                   const KorvoMasterData::MasterEnemyAttack&) {
    boss.SetSpineAnimTrigger(SlashMotionName, 1.5f, true, false);
}

void EnemyAttackProcessSwordSlash::PlaceSlash(EnemySpineMiddleBossObject& boss,
                                              const KorvoMasterData::MasterEnemyAttack& row) {
    const bool left = boss.FlipLeft();
    auto* slash = LendBossAttackObject<EnemyAttackSteeltitanSlash>(
        row.AttackAssetId(), boss.GetCenterPosition(),
        engine::Quaternion::Euler(0.0f, 0.0f, left ? slashAngle : slashAngle + 180.0f),
        "[EnemyAttackProcessSwordSlash] ", row.id);
    boss.SetLastAttackAngle(slashAngle);
    if (!slash) return;
    const float s = row.Scale();
    slash->transform()->SetLocalScale(engine::Vector3(left ? s : -s, s, s));
    // The cast drops the fraction: a power of 150 at a rate of 1.25 gives 187.
    slash->Setup(&boss, static_cast<int>(static_cast<float>(boss.AttackPower()) * attackRate), row);
    slash_ = slash;
}
