#pragma once
// The scratch's lines of the attack-object table: the scratch, the boss cat and the small cats.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> ScratchAttackObjectEntries();
