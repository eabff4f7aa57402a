#pragma once
// The attack-object table's lines of the water crossbow's objects.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> WaterCrossbowAttackObjectEntries();
