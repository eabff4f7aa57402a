/*
 * Draws the aiming rectangle for the poison bog bullet. StartSign works out the offset and the
 * flight length once and takes the rectangle, and PlaceRect then lays it along an angle, first the
 * initial one and afterwards the current aim at each UpdatePosture.
 */
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBulletSign.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBulletProcess.h"

void TapSkillPoisonBogBulletSign::StartSign() {
    if (!levelParams) return;
    shotOffset = TapSkillPoisonBogBulletProcess::CreateExtraParam(*levelParams).ShotOffset;
    // SpeedRate is per second and LifeTime is in frames, hence the 60: a speed of 12 over 30
    // frames gives 0.2 * 30 = 6 units.
    totalMoveDistance = levelParams->SpeedRate() / 60.0f * levelParams->LifeTime();
    signRect = TakeSignRect();
    if (!signRect) return;
    const GuideColors colors = AttackGuideColors();
    signRect->Setup(0.0f, 0.0f, 0.0f, colors.base, colors.timeLimit, colors.line, true,
                    AttackingSignRect::GaugeType::ProgressBar);
    PlaceRect(initialAngle);
}

void TapSkillPoisonBogBulletSign::UpdatePosture() {
    PlaceRect(CurrentAim());
}

void TapSkillPoisonBogBulletSign::PlaceRect(float angle) {
    // StartSign can return before there is a row or a rectangle, and UpdatePosture may still call
    // in here.
    if (!signRect || !levelParams) return;
    const engine::Vector3 start = transform()->position() + MathMisc::AngleToDirection(angle) * shotOffset;
    signRect->transform()->SetPosition(start);
    signRect->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    // The nearer limit wins: a flight of 6 units with a wall 4 units from the start draws a
    // rectangle 4 long. The wall is measured from the offset start, not from the sign's own
    // position.
    signRect->UpdateScale(engine::Vector2(std::min(CalcDistanceToWall(start, angle), totalMoveDistance),
                                          levelParams->ScaleRate()));
}
