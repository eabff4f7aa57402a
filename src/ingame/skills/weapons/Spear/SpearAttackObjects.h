#pragma once
// The spear's lines of the attack-object table: the slash, the balls, the released ball, the fire
// road, the explosion and the flame wheel, each set up from a level row (a sub-effect object from
// its sub-effect row, or the main row where the row has none).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> SpearAttackObjectEntries();
