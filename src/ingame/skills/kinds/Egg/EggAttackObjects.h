#pragma once
// The egg's lines of the attack-object table: the eggs of every form and size and the evolved
// forms' breaths.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> EggAttackObjectEntries();
