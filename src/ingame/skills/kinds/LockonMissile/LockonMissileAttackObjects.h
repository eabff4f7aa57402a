#pragma once
// The lock-on missile's lines of the attack-object table: the scopes, markers, missiles of every
// colour and their explosions.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> LockonMissileAttackObjectEntries();
