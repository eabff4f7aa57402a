#pragma once
// The buff floors' lines of the attack-object table: the four stationals and the heal floor, each
// set up from its buff-object kind's row as the battle-timing buffs set it up.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> BuffFloorAttackObjectEntries();
