/*
 * Fires repeated fans of arrows from a small state machine. Enter reads the row, fixes the aim and
 * lays one warning per arrow; Update then moves phase from warning (0) through volleys (1) to
 * closing (2). One timer, counted in enemy frames, serves all three phases and is reset at each
 * change.
 */
#include "ingame/enemies/bosses/attacks/MultiArrows/EnemyAttackProcessMultiArrows.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackMArcherArrow.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr float kArrowFramesPerSecond = 60.0f;
}  // namespace

void EnemyAttackProcessMultiArrows::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    // Starting from the adjust time shortens the warning by the frames already passed: with 60
    // sign frames and an adjustment of 10, about 50 remain.
    timer = boss->StateAdjustTime;
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    attackAngle = boss->GetAngleForHatePlayer();
    master = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!master) return;
    repeatTime = master->VersatileRate1() * kArrowFramesPerSecond;
    const auto& parser = master->VersatileParser();
    // A missing parser or a value beyond its count reads as 0, so a short string doesn't cause an
    // access out of range.
    const auto integer = [&parser](VersatileIndex index) {
        const int i = static_cast<int>(index);
        return parser && i < parser->Count ? parser->IntOrZero(i) : 0;
    };
    attackCount = integer(VersatileIndex::AttackCount);
    attackRange = static_cast<float>(integer(VersatileIndex::AttackRange));
    currentCount = 0;
    boss->UpdateFlipByDirection(MathMisc::AngleToDirection(attackAngle));
    // The same call with the same arguments as in FireVolley, so each line lies where an arrow
    // will fly. Change both together.
    for (const auto& [angle, offset] : IngameUtility::Coordinate::GetWinderDegreesWithOffsettedFiringPoint(
             attackAngle, master->Num(), attackRange, firingPointOffset)) {
        AttackingSignRect* sign = TakeSignRect();
        if (!sign) continue;
        sign->transform()->SetPosition(boss->GetCenterPosition() + offset);
        sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
        // The line's length is the arrow's reach: a life of 2 seconds at speed 12 gives 24.
        sign->Setup(master->LifeSec() * master->Speed(), master->Scale(), master->SignFrame(), std::nullopt,
                    std::nullopt, std::nullopt, true, AttackingSignRect::GaugeType::ProgressBar);
        sign->transform()->SetParent(boss->transform(), true);
    }
    boss->SetSpineAnimTriggerDefault(master->motion_name, 1.0f, false, false);
    phase = 0;
}

void EnemyAttackProcessMultiArrows::Update() {
    EnemySpineMiddleBossObject* boss = Context();
    // master stays null when Enter found no row, and then no phase may run.
    if (!boss || !master) return;
    timer += boss->GetEnemyDT();
    switch (phase) {
        case 0:
            if (timer <= master->SignFrame()) return;
            ReturnSigns();
            PlayAttackSound(*master, DefaultShotSound);
            // Filling the timer makes the first volley due on the next update instead of one
            // interval later.
            timer = repeatTime;
            phase = 1;
            return;
        case 1:
            if (timer < repeatTime) return;
            FireVolley(*boss);
            currentCount += 1;
            // Counted after firing, so one volley goes out even when attackCount is 0.
            if (currentCount >= attackCount) phase = 2;
            // Any overshoot is dropped, so intervals run from the actual shot. After the last
            // volley this same reset starts the closing time.
            timer = 0.0f;
            return;
        default:
            if (timer > kClosingFrames) boss->ChangeToAIMoveState();
            return;
    }
}

void EnemyAttackProcessMultiArrows::FireVolley(EnemySpineMiddleBossObject& boss) {
    for (const auto& [angle, offset] : IngameUtility::Coordinate::GetWinderDegreesWithOffsettedFiringPoint(
             attackAngle, master->Num(), attackRange, firingPointOffset)) {
        auto* arrow = LendAttackObject<EnemyAttackMArcherArrow>(
            IngameManagerDefs::LoadedObjects::EnemyAttackMArcherArrow, boss.GetCenterPosition() + offset,
            engine::Quaternion::identity, nullptr, *master);
        // An arrow that can't be lent leaves a gap in the fan; the others still fly and the volley
        // still counts.
        if (arrow) arrow->Setup(angle, &boss, *master, true, {}, {});
    }
}
