#pragma once
// The kamaitachi's lines of the attack-object table: the whirlwinds, the evolved finishing blow,
// and the assist evolution's rush and explosion (common stationary objects).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> KamaitachiAttackObjectEntries();
