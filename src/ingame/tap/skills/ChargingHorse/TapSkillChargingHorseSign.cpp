/*
 * Draws the lane that shows where the charge will go. StartSign fixes the lane's size once from
 * the row, and UpdatePosture then keeps the sign placed by the caster and its rectangle turned to
 * the current aim.
 */
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorseSign.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

void TapSkillChargingHorseSign::StartSign() {
    if (!levelParams) return;
    // A SpeedRate of 12 over a LifeTime of 180 frames gives 0.2 * 180 = 36 units.
    totalMoveDistance = levelParams->SpeedRate() / 60.0f * levelParams->LifeTime();
    signRect = TakeSignRect();
    if (!signRect) return;
    signRect->transform()->SetPosition(transform()->position());
    signRect->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, initialAngle));
    const GuideColors colors = AttackGuideColors();
    signRect->Setup(totalMoveDistance, levelParams->ScaleRate(), 0.0f, colors.base, colors.timeLimit,
                    colors.line, true, AttackingSignRect::GaugeType::ProgressBar);
}

void TapSkillChargingHorseSign::UpdatePosture() {
    const float aim = CurrentAim();
    const float shotOffset = levelParams ? levelParams->ForwardPositionOffset() : 0.0f;
    if (const Player* caster = GetPlayer())
        transform()->SetPosition(caster->GetCenterPosition() + MathMisc::AngleToDirection(aim) * shotOffset);
    if (!signRect || !signRect->gameObject()->activeInHierarchy()) return;
    // Copied after the sign itself has moved, or the lane would trail one update behind.
    signRect->transform()->SetPosition(transform()->position());
    signRect->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, aim));
}
