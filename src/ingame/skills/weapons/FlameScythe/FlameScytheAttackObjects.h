#pragma once
// The flame scythe's lines of the attack-object table: the thrown scythes of both forms, and the
// evolved form's rotating scythes set up from its ring sub-effect.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> FlameScytheAttackObjectEntries();
