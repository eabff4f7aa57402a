#pragma once
// The wave shot's line of the attack-object table: its waves, plain shots (Hadou, EvolvedHadou).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> HadouAttackObjectEntries();
