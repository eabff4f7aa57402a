/*
 * Places a monster beside a base point and then drives it straight along one axis. The first entry
 * settles what the crossing needs, and the order matters: the base point feeds the placement, and
 * the sign of the speed is read from where the placed monster stands. Each later step advances the
 * life and moves by that stored speed and axis.
 */
#include "ingame/enemies/zako/Between/EnemyZakoProcessBetween.h"

#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessBetween::Requirements() {
    EnemyZakoProcessRequirements needs;
    needs.monsterFields = EnemyZakoFormation::Fields(11);
    return needs;
}

using EnemyZakoFormation::Offset;

Offset EnemyZakoProcessBetween::CalcOffset(int pattern, int s, float d2, float d3) {
    // Patterns that LineOffset answers never reach the switch; one that neither knows ends in the
    // default, an empty offset.
    if (const std::optional<Offset> line = EnemyZakoFormation::LineOffset(pattern, s, d2, d3)) return *line;
    const float k = static_cast<float>(EnemyZakoFormation::SpreadFactor(s));
    const float a = static_cast<float>(EnemyZakoFormation::AlternatingSideFactor(s));
    const bool odd = s % 2 != 0;
    // The row of the pairs and the side of each: rows 0, 0, d3, d3, ... pairs left and right.
    const float row = s < 3 ? 0.0f : d3 * static_cast<float>((s - 3) / 4 + 1);
    // With d2 = 2 and d3 = 3, monster 5 has row 3 * (2 / 4 + 1) = 3 by integer division and, being
    // odd, side -2; monster 7 opens the next row at 6.
    const float side = odd ? -d2 : d2;
    const float staggered = d2 * (odd ? a : -a);
    const float wide = INTERVAL_MULTIPLICATION_VALUE * d3 * k;
    switch (pattern) {
        case 4:
            return {side, row * a, false};
        case 5:
            return {row * a, side, true};
        case 6:
            return {-d2, wide, false};
        case 7:
            return {d2, wide, false};
        case 8:
            return {wide, d2, true};
        case 9:
            return {wide, -d2, true};
        case 10:
            return {staggered, d3 * k, false};
        case 11:
            return {d3 * k, staggered, true};
        default:
            return {};
    }
}

void EnemyZakoProcessBetween::GetCalcPositionBySpqwnSequenceId() {
    EnemySpriteSmallObject& monster = *Context;
    const EnemyZakoFormation::Parameters formation = EnemyZakoFormation::ReadParameters(monster);
    const Offset offset =
        CalcOffset(formation.pattern, monster.GetSpawnSequenceId(), formation.d2, formation.d3);
    isMoveUpDown = offset.vertical;
    EnemyZakoFormation::PlaceAt(monster, targetPosition, offset);
}

void EnemyZakoProcessBetween::Enter() {
    // A later entry keeps the place, the direction and the life already used.
    if (!IsFirstEntry()) return;
    EnemySpriteSmallObject& monster = *Context;
    editedMovespeed = monster.MoveSpeed;
    targetPosition = EnemyZakoFormation::BasePoint(monster);
    GetCalcPositionBySpqwnSequenceId();
    lifeTime.Restart(*Context);
    // Read only after the placement, so the difference points back to the base point: pattern 7
    // with d2 = 2 stands 2 to the positive side, gets about -2 and runs the negative way. A
    // difference within 0.01 keeps the speed as it was.
    const engine::Vector3 centre = monster.GetCenterPosition();
    const float towards = isMoveUpDown ? targetPosition.y - centre.y : targetPosition.x - centre.x;
    if (towards < -0.01f) editedMovespeed = -monster.EnemyData()->BaseMoveSpeed;
}

void EnemyZakoProcessBetween::Update() {
    EnemySpriteSmallObject& monster = *Context;
    if (!lifeTime.Step(monster)) return;
    // The sign moves into the direction, so the speed handed to Move is a magnitude; zero counts
    // as positive.
    const float sign = editedMovespeed < 0.0f ? -1.0f : 1.0f;
    const engine::Vector3 direction =
        isMoveUpDown ? engine::Vector3(0.0f, sign, 0.0f) : engine::Vector3(sign, 0.0f, 0.0f);
    monster.Move(editedMovespeed * sign, direction, !isMoveUpDown);
}
