/*
 * Drives the boss through warning, firing and recovery with a phase number and one timer counted
 * in enemy frames. Enter reads the row, fixes the first angle and firing offset and puts up the
 * warning line. Update advances the timer and decides when ShootArrow runs, and ShootArrow moves
 * to the closing phase after the last arrow. Without a boss or a row, Update does nothing.
 */
#include "ingame/enemies/bosses/attacks/RapidArrows/EnemyAttackProcessRapidArrows.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackMArcherArrow.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr float kRapidFramesPerSecond = 60.0f;
}  // namespace

void EnemyAttackProcessRapidArrows::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    phase = 0;
    arrowCount = 0;
    timer = boss->StateAdjustTime;
    enemyAttackData = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!enemyAttackData) return;
    // The row gives seconds while the timer counts frames: 0.5 becomes 30.
    repeatTime = enemyAttackData->VersatileRate1() * kRapidFramesPerSecond;
    firstAttackAngle = boss->GetAngleForHatePlayer();
    boss->SetSpineAnimTriggerDefault(enemyAttackData->motion_name, 1.0f, true, false);
    boss->UpdateFlipByDirection(MathMisc::AngleToDirection(firstAttackAngle));
    // Fixed once, so the later arrows leave from this same offset even when they are aimed
    // elsewhere.
    shotStartOffset = MathMisc::AngleToDirection(firstAttackAngle) * kShotStartDistance;
    line = TakeSignRect();
    if (!line) return;
    line->transform()->SetPosition(boss->GetCenterPosition() + shotStartOffset);
    line->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, firstAttackAngle));
    // The line is as long as an arrow's flight: speed 12 over 90 life frames is 0.2 * 90 = 18
    // units.
    line->Setup(enemyAttackData->Speed() / kRapidFramesPerSecond * enemyAttackData->LifeFrame(),
                enemyAttackData->Scale(), enemyAttackData->SignFrame(), std::nullopt, std::nullopt,
                std::nullopt, true, AttackingSignRect::GaugeType::ProgressBar);
    line->transform()->SetParent(boss->transform(), true);
}

void EnemyAttackProcessRapidArrows::Update() {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss || !enemyAttackData) return;
    timer += boss->GetEnemyDT();
    switch (phase) {
        case 0:
            if (timer > enemyAttackData->SignFrame()) {
                timer = 0.0f;
                phase = 1;
            }
            break;
        case 1:
            // The timer restarted when the warning ended, so the first arrow also waits
            // repeatTime, and the line stays up until that shot.
            if (timer > repeatTime) {
                ShootArrow(*boss);
                timer = 0.0f;
            }
            break;
        case 2:
            if (timer > kClosingFrames) {
                boss->ChangeToAIMoveState();
                // Leaves the switch without a matching case, so the state change is requested
                // once.
                phase = 3;
            }
            break;
        default:
            break;
    }
    boss->SyncPosition();
}

void EnemyAttackProcessRapidArrows::ShootArrow(EnemySpineMiddleBossObject& boss) {
    ReturnSigns();
    line = nullptr;
    const float angle = arrowCount == 0 ? firstAttackAngle : boss.GetAngleForHatePlayer();
    PlayAttackSound(*enemyAttackData, DefaultShotSound);
    const IngameManagerDefs::LoadedObjects kind =
        enemyAttackData->AttackAssetId() == IngameManagerDefs::LoadedObjects::None
            ? IngameManagerDefs::LoadedObjects::EnemyAttackMArcherArrow
            : enemyAttackData->AttackAssetId();
    auto* arrow =
        LendAttackObject<EnemyAttackMArcherArrow>(kind, boss.GetCenterPosition() + shotStartOffset,
                                                  engine::Quaternion::identity, nullptr, *enemyAttackData);
    if (arrow) arrow->Setup(angle, &boss, *enemyAttackData, true, {}, {});
    arrowCount += 1;
    if (arrowCount >= kArrows) {
        // Update zeroes the timer right after this call, so the closing frames count from the last
        // shot.
        boss.SetLastAttackAngle(angle);
        phase = 2;
    }
}
