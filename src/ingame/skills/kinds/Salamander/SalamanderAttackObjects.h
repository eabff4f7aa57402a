#pragma once
// The salamander's lines of the attack-object table: the lizards of the three forms and their
// bombs.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> SalamanderAttackObjectEntries();
