#pragma once
// The attack-object table's lines of the water gods chakram's objects.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> WaterGodsChakramAttackObjectEntries();
