#pragma once
// The katana's line of the attack-object table: a class registered for templates, no kind lends it.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> KatanaAttackObjectEntries();
