#pragma once
// The wood thunder rod's lines of the attack-object table: the bolts of both forms and of the
// lightning balls, the balls and their sparks.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> WoodThunderRodAttackObjectEntries();
