/*
 * Turns the held button's slide into a landing point for the sign's circle. StartSign takes the
 * kind's values and a circle and places it once at the full limit; UpdatePosture then follows the
 * caster and works out the reach anew. Both go through Place, which computes the point, moves the
 * circle and tells OnAimed. The point is computed even without a circle, but it reaches the caster
 * only while the circle is active.
 */
#include "ingame/tap/framework/TapSkillAimedCircleSign.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/ui/SlideableButtonObject.h"
#include "ingame/player/Player.h"

void TapSkillAimedCircleSign::StartSign() {
    if (!levelParams) return;
    // Set before the circle is taken, so that UpdatePosture has the kind's values even when no
    // circle could be had.
    aim = Aim(*levelParams);
    signCircle = TakeSignCircle();
    if (!signCircle) return;
    signCircle->transform()->SetRotation(engine::Quaternion::identity);
    const GuideColors colors = AttackGuideColors();
    signCircle->Setup(aim.radius, 0.0f, false, 360.0f, 0.0f, colors.base, colors.timeLimit, colors.line);
    Place(initialAngle, aim.limit);
}

void TapSkillAimedCircleSign::UpdatePosture() {
    // Comes before Place, which measures from this object's own position.
    if (const Player* caster = GetPlayer()) transform()->SetPosition(caster->GetCenterPosition());
    const SlideableButtonObject* held = GetButton();
    const float slide = held ? held->SlideDistance() : 0.0f;
    // Half of MaxButtonSlideDistance gives half the limit, a longer slide than the maximum is held
    // at the full limit, and no button gives a reach of 0.
    const engine::Vector3 landing =
        Place(CurrentAim(), std::min(slide / MaxButtonSlideDistance, 1.0f) * aim.limit);
    Player* caster = GetPlayer();
    if (caster && signCircle && signCircle->gameObject()->activeInHierarchy())
        caster->SetTapSkillSignPosition(landing);
}

float TapSkillAimedCircleSign::DistanceToObstacle(engine::Vector3 startPosition, float angle) const {
    return CalcDistanceToWall(startPosition, angle);
}

engine::Vector3 TapSkillAimedCircleSign::Place(float angle, float reach) {
    const engine::Vector3 direction = MathMisc::AngleToDirection(angle);
    const engine::Vector3 start = transform()->position() + direction * aim.offset;
    // With the obstacle 5 away, a margin of 1.5 and a reach of 4, the circle goes 3.5 ahead; with
    // the obstacle 1 away the result is -0.5.
    const float distance = std::min(DistanceToObstacle(start, angle) - aim.margin, reach);
    const engine::Vector3 landing = start + direction * distance;
    if (signCircle && signCircle->gameObject()->activeInHierarchy()) {
        signCircle->transform()->SetPosition(landing);
        signCircle->transform()->SetRotation(engine::Quaternion::identity);
    }
    OnAimed(start, landing);
    return landing;
}

void TapSkillAimedCircleSign::DrawLine(engine::LineRenderer* line, engine::Vector3 startPosition,
                                       engine::Vector3 landingPosition) {
    if (!line) return;
    // A shorter line is grown first because both indices written below must exist.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, startPosition);
    line->SetPosition(1, landingPosition);
}
