#pragma once
// The middle-range parabola's lines of the attack-object table: the shells and their areas.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> MiddleRangeParabolaAttackObjectEntries();
