#pragma once
// What the formation crossers share: a spawner's group is laid out around a base point by each
// monster's spawn sequence number s (1-based) and the pattern of its monster row (versatile_value1;
// d2 = versatile_value2 / 100 and d3 = versatile_value3 / 100 in map units).
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemySpriteSmallObject;

namespace EnemyZakoFormation {

inline constexpr float MASTER_DIVISION_VALUE = 100.0f;

// (+1 for odd s, -1 for even s) x (s div 2): 0, -1, +1, -2, +2, ... from the centre line.
int SpreadFactor(int s);
// -1 when (s + 1) div 2 is odd, +1 when it is even: -1, -1, +1, +1, -1, -1, ...
int AlternatingSideFactor(int s);

// An offset from the base point and the axis a crosser of kind 7 keeps to.
struct Offset {
    float dx = 0.0f;
    float dy = 0.0f;
    bool vertical = false;
};
// Patterns 0-3, common to both kinds: to the left, right, top or bottom of the base point at d2,
// spread by d3 x SpreadFactor(s) across; none for another pattern.
std::optional<Offset> LineOffset(int pattern, int s, float d2, float d3);

// The formation's parameters read from a monster row.
struct Parameters {
    int pattern = 0;
    float d2 = 0.0f;
    float d3 = 0.0f;
};
Parameters ReadParameters(const EnemySpriteSmallObject& monster);
// The row fields of a crosser: its pattern (0 to lastPattern), d2 and d3 (0 or more) and its life.
std::vector<EnemyZakoMonsterField> Fields(int lastPattern);

// The centre of the spawner's target player when the spawner assigned one, else the monster's own
// position.
engine::Vector3 BasePoint(const EnemySpriteSmallObject& monster);
// Puts the monster at base + offset (its z kept).
void PlaceAt(EnemySpriteSmallObject& monster, engine::Vector3 base, const Offset& offset);

}  // namespace EnemyZakoFormation
