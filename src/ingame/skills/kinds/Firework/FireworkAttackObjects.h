#pragma once
// The firework's lines of the attack-object table: the set fireworks, rockets and bursts of both
// chains.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> FireworkAttackObjectEntries();
