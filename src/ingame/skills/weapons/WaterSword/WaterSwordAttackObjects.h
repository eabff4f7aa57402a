#pragma once
// The water sword's lines of the attack-object table: the slashes of both forms and the evolved
// form's big slashes (moving, buffed and stationary).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> WaterSwordAttackObjectEntries();
