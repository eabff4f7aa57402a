/*
 * Turns a monster's spawn sequence number and its row's pattern into a place in a group.
 * ReadParameters supplies the pattern and the two distances, LineOffset computes the offset for
 * the straight-line patterns, and PlaceAt adds it to a base point such as the one from BasePoint.
 * Each monster works out its own place without looking at the others.
 */
#include "ingame/enemies/zako/framework/EnemyZakoFormation.h"

#include <limits>

#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoLifeTime.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyTables.h"

namespace EnemyZakoFormation {

int SpreadFactor(int s) {
    // The integer division pairs neighbours: s = 4 gives -1 x 2 = -2 and s = 5 gives 1 x 2 = 2,
    // while s = 1 gives 0 and stays on the centre line.
    return (s % 2 != 0 ? 1 : -1) * (s / 2);
}

int AlternatingSideFactor(int s) {
    return ((s + 1) / 2) % 2 != 0 ? -1 : 1;
}

std::optional<Offset> LineOffset(int pattern, int s, float d2, float d3) {
    const float across = d3 * static_cast<float>(SpreadFactor(s));
    switch (pattern) {
        case 0:
            // With d2 = 8, d3 = 1.5 and s = 5 the offset is (-8, 3). Patterns 2 and 3 swap the
            // roles of the two axes.
            return Offset{-d2, across, false};
        case 1:
            return Offset{d2, across, false};
        case 2:
            return Offset{across, d2, true};
        case 3:
            return Offset{across, -d2, true};
        default:
            return std::nullopt;
    }
}

Parameters ReadParameters(const EnemySpriteSmallObject& monster) {
    const KorvoMasterData::MasterEnemy& row = *monster.EnemyData();
    return {row.Versatile1(), static_cast<float>(row.Versatile2()) / MASTER_DIVISION_VALUE,
            static_cast<float>(row.Versatile3()) / MASTER_DIVISION_VALUE};
}

std::vector<EnemyZakoMonsterField> Fields(int lastPattern) {
    using Row = KorvoMasterData::MasterEnemy;
    constexpr int kMost = std::numeric_limits<int>::max();
    return {{"versatile_value1", &Row::versatile_value1, 0, lastPattern},
            {"versatile_value2", &Row::versatile_value2, 0, kMost},
            {"versatile_value3", &Row::versatile_value3, 0, kMost},
            EnemyZakoLifeTime::Field()};
}

engine::Vector3 BasePoint(const EnemySpriteSmallObject& monster) {
    // Without an assigned player the base is where the monster stands now, so it has to be read
    // before PlaceAt moves the monster.
    if (const Player* target = monster.GetTargetPlayerBySpawner()) return target->GetCenterPosition();
    return monster.transform()->position();
}

void PlaceAt(EnemySpriteSmallObject& monster, engine::Vector3 base, const Offset& offset) {
    engine::Transform& transform = *monster.transform();
    transform.SetPosition(engine::Vector3(base.x + offset.dx, base.y + offset.dy, transform.position().z));
}

}  // namespace EnemyZakoFormation
