/*
 * Puts a monster at its place in a formation once, then drives it along a straight line. Enter
 * finds the base point, moves the monster to its offset and takes the heading from there back to
 * the base point; Update steps the life and moves. The heading is not worked out again, so the
 * monster does not stop or turn at the base point.
 */
#include "ingame/enemies/zako/AcrossGap/EnemyZakoProcessAcrossGap.h"

#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessAcrossGap::Requirements() {
    EnemyZakoProcessRequirements needs;
    needs.monsterFields = EnemyZakoFormation::Fields(5);
    return needs;
}

engine::Vector3 EnemyZakoProcessAcrossGap::CalcOffset(int pattern, int s, float d2, float d3) {
    if (const auto line = EnemyZakoFormation::LineOffset(pattern, s, d2, d3))
        return engine::Vector3(line->dx, line->dy, 0.0f);
    // A half circle (pattern 4) or a full circle (pattern 5) over 30 monsters.
    const float step = CIRCLE_FILL / CIRCLE_DENOMINATOR;
    // One step is 180 / 30 = 6 degrees: monster 10 stands at 60 degrees in pattern 4 and at 120 in
    // pattern 5, where monster 30 comes round to the place of monster 0.
    switch (pattern) {
        case 4:
            return MathMisc::AngleToDirection(static_cast<float>(s) * step + CIRCLE_START_ANGLE) * d2;
        case 5:
            return MathMisc::AngleToDirection(static_cast<float>(s) * step * 2.0f) * d2;
        default:
            return engine::Vector3::zero;
    }
}

void EnemyZakoProcessAcrossGap::GetCalcPositionBySpawnSequenceId() {
    EnemySpriteSmallObject& monster = *Context;
    const EnemyZakoFormation::Parameters formation = EnemyZakoFormation::ReadParameters(monster);
    const engine::Vector3 offset =
        CalcOffset(formation.pattern, monster.GetSpawnSequenceId(), formation.d2, formation.d3);
    EnemyZakoFormation::PlaceAt(monster, targetPosition, {offset.x, offset.y, false});
}

void EnemyZakoProcessAcrossGap::Enter() {
    if (!IsFirstEntry()) return;
    EnemySpriteSmallObject& monster = *Context;
    editedMoveSpeed = monster.EnemyData()->BaseMoveSpeed;
    targetPosition = EnemyZakoFormation::BasePoint(monster);
    // Has to come before the heading, which is measured from the place the monster is moved to
    // here.
    GetCalcPositionBySpawnSequenceId();
    engine::Vector3 direction = targetPosition - monster.transform()->position();
    direction.z = 0.0f;
    moveAngle = direction.normalized();
    lifeTime.Restart(*Context);
}

void EnemyZakoProcessAcrossGap::Update() {
    EnemySpriteSmallObject& monster = *Context;
    if (!lifeTime.Step(monster)) return;
    monster.Move(editedMoveSpeed, moveAngle, true);
}
