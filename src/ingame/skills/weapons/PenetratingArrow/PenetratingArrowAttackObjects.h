#pragma once
// The penetrating arrow's lines of the attack-object table: the arrows of both forms, the evolved
// form's big arrow (its vacuum child registered with it), random rains and target-following rains,
// each set up from its sub-effect of the evolved row.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> PenetratingArrowAttackObjectEntries();
