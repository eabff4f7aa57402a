/*
 * Drives a sword cut from the per-step update with a phase number and one timer, leaving the
 * warning's shape, the motion and the cut to derived classes. Entry must find the row before any
 * step does work, as the update does nothing without it. At most one phase change happens per
 * step, however far the timer has run.
 */
#include "ingame/enemies/bosses/attacks/SwordSlash/EnemyAttackProcessSwordSlashBase.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackProcessSwordSlashBase::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    timer = boss->StateAdjustTime;
    boss->SetEnableDamage(true);
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    phase = 0;
    master = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!master) return;
    // Must come before the sign is turned, since a derived class may set slashAngle in it.
    const Warning warning = SetupWarning(*boss, *master);
    warningTime = warning.timeLimit;
    if (EnemyAttackAreaCircle* sign = TakeSignCircle()) {
        sign->Setup(warning.maxRadius, 0.0f, false, warning.range, warning.timeLimit, std::nullopt,
                    std::nullopt, std::nullopt);
        sign->transform()->SetPosition(boss->GetCenterPosition());
        // The quarter turn is taken off because the sign's own zero direction differs from the
        // aim's: an aim of 90 leaves it unrotated.
        sign->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, slashAngle - 90.0f));
        sign->transform()->SetParent(boss->transform(), true);
    }
}

void EnemyAttackProcessSwordSlashBase::Update() {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss || !master || IsExited()) return;
    timer += boss->GetEnemyDT();
    switch (phase) {
        case 0:
            if (timer > warningTime) {
                PlaySlashMotion(*boss, *master);
                // Restarted so that the next two limits both count from the start of the motion;
                // the cut at 10 leaves 20 more frames until the return at 30.
                timer = 0.0f;
                phase = 1;
            }
            break;
        case 1:
            if (timer > SlashDelayFrame) {
                PlaceSlash(*boss, *master);
                ReturnSigns();
                phase = 2;
            }
            break;
        case 2:
            if (timer > ReturnFrame) {
                boss->ChangeToAIMoveState();
                // Moves past the last case so that later steps cannot ask for AIMove again.
                phase = 3;
            }
            break;
        default:
            break;
    }
    boss->SyncPosition();
}
