#pragma once
// The balloon's line of the attack-object table: the balloons of both forms, with their pattern
// units.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> BalloonAttackObjectEntries();
