#pragma once
// The water breath's line of the attack-object table: the breath of its three forms.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> WaterBreathAttackObjectEntries();
