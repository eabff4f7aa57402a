/*
 * Draws one rectangle for each heal bullet that the cast would fire. StartSign takes the
 * rectangles and works out the longest flight; UpdatePosture then follows the caster and has
 * PlaceRects turn and stretch them to the current aim. The directions come from the process's own
 * FanAngles, so the lines match the bullets.
 */
#include "ingame/tap/skills/DiffusionHeal/TapSkillDiffusionHealSign.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

void TapSkillDiffusionHealSign::StartSign() {
    if (!levelParams) return;
    extraParam = TapSkillDiffusionHealProcess::CreateExtraParam(*levelParams);
    // Speed per second over 60 is the distance per frame: a SpeedRate of 12 and a LifeTime of 90
    // frames reach 0.2 * 90 = 18.
    totalMoveDistance = levelParams->SpeedRate() / 60.0f * levelParams->LifeTime();
    const GuideColors colors = HealGuideColors();
    for (int i = 0; i < levelParams->SkillNum(); ++i)
        if (AttackingSignRect* rect = TakeSignRect()) {
            rect->Setup(0.0f, 0.0f, 0.0f, colors.base, colors.timeLimit, colors.line, true,
                        AttackingSignRect::GaugeType::ProgressBar);
            singRectList.push_back(rect);
        }
    PlaceRects(true);
}

void TapSkillDiffusionHealSign::UpdatePosture() {
    // The sign has to move first, because PlaceRects measures each start from this transform.
    if (const Player* caster = GetPlayer()) transform()->SetPosition(caster->GetCenterPosition());
    PlaceRects(false);
}

void TapSkillDiffusionHealSign::PlaceRects(bool setup) {
    if (!levelParams) return;
    const std::vector<float> angles = TapSkillDiffusionHealProcess::FanAngles(
        setup ? initialAngle : CurrentAim(), levelParams->SkillNum(), extraParam.ShotRange);
    // A rectangle that could not be taken was left out of the list, so there may be fewer
    // rectangles than angles; the smaller count keeps both indices in range.
    const std::size_t count = std::min(angles.size(), singRectList.size());
    for (std::size_t i = 0; i < count; ++i) {
        AttackingSignRect* rect = singRectList[i];
        const engine::Vector3 start =
            transform()->position() + MathMisc::AngleToDirection(angles[i]) * extraParam.ShotOffset;
        rect->transform()->SetPosition(start);
        rect->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angles[i]));
        // The setup pass only places and turns the rectangles; their length is first set by
        // UpdatePosture.
        if (setup) continue;
        // The wall is measured from the bullet's start, not from the caster. With a flight of 18
        // and a wall 7 away, the line is 7 long.
        const float length = std::min(totalMoveDistance, CalcDistanceToWall(start, angles[i]));
        rect->UpdateScale(engine::Vector2(length, levelParams->ScaleRate()));
    }
}
