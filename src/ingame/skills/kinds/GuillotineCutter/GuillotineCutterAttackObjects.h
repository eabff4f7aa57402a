#pragma once
// The cutter's line of the attack-object table: the blades of both forms.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> GuillotineCutterAttackObjectEntries();
