#pragma once
// The flash's lines of the attack-object table: the flashes, blow-ups, charge-up glows and the hit
// spark.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> FlashAttackObjectEntries();
